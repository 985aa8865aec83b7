#include "korvex/KorvexHub.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "korvex/injection/TypeUtility.h"
#include "korvex/logging/FormattedLogger.h"
#include "korvex/logging/TraceLogWriter.h"
#include "platform/core/DebugOutput.h"

using korvex::KorvexHub;
using korvex::injection::Injectable;
using korvex::injection::TypeDescription;
using korvex::logging::FormattedLogger;
using korvex::logging::ILogWriter;

namespace {

struct CaptureWriter : ILogWriter {
    std::vector<std::string> lines;
    void error(const std::string& s, const std::string& m) override { lines.push_back("E " + s + " " + m); }
    void warn(const std::string& s, const std::string& m) override { lines.push_back("W " + s + " " + m); }
    void info(const std::string& s, const std::string& m) override { lines.push_back("I " + s + " " + m); }
    void verbose(const std::string& s, const std::string& m) override { lines.push_back("V " + s + " " + m); }
};

struct IService {
    virtual ~IService() = default;
};
struct Service : IService {};
struct IMissing {
    virtual ~IMissing() = default;
};

// Three fields, the middle one of a type registered nowhere.
struct Client : Injectable {
    std::shared_ptr<FormattedLogger> logger;
    std::shared_ptr<IMissing> missing;
    std::shared_ptr<IService> service;
    int postInjected = 0;
    void onPostInject() { ++postInjected; }

    static const TypeDescription& describeStatic() {
        return korvex::injection::describe<Client>("tests::Client", [](auto& d) {
            d.inject("logger", &Client::logger)
                .inject("missing", &Client::missing)
                .inject("service", &Client::service);
            d.postInject("onPostInject", &Client::onPostInject);
        });
    }
    const TypeDescription& korvexDescription() const override { return describeStatic(); }
};

struct OnlyService : Injectable {
    std::shared_ptr<IService> service;
    int postInjected = 0;
    void onPostInject() { ++postInjected; }
    static const TypeDescription& describeStatic() {
        return korvex::injection::describe<OnlyService>("tests::OnlyService", [](auto& d) {
            d.inject("service", &OnlyService::service).postInject("onPostInject", &OnlyService::onPostInject);
        });
    }
    const TypeDescription& korvexDescription() const override { return describeStatic(); }
};

struct NoInjectButPost : Injectable {
    int postInjected = 0;
    void onPostInject() { ++postInjected; }
    static const TypeDescription& describeStatic() {
        return korvex::injection::describe<NoInjectButPost>("tests::NoInjectButPost", [](auto& d) {
            d.postInject("onPostInject", &NoInjectButPost::onPostInject);
        });
    }
    const TypeDescription& korvexDescription() const override { return describeStatic(); }
};

struct Component : korvex::IKorvexComponent, IService {
    int registered = 0;
    int unregistered = 0;
    void onRegister(KorvexHub&) override { ++registered; }
    void onUnRegister() override { ++unregistered; }
};

void declareTestTypes() {
    korvex::injection::declareType<IService>("tests::IService");
    korvex::injection::declareType<IMissing>("tests::IMissing");
    korvex::injection::declareType<CaptureWriter>("tests::CaptureWriter");
}

class KorvexHubTest : public ::testing::Test {
protected:
    std::vector<std::string> traced;
    platform::DebugOutput::Sink old;
    void SetUp() override {
        declareTestTypes();
        old = platform::DebugOutput::setSink([this](std::string_view l) { traced.emplace_back(l); });
    }
    void TearDown() override { platform::DebugOutput::setSink(std::move(old)); }
};

} // namespace

TEST_F(KorvexHubTest, RootHasATraceWriterAndALoggerOnIt) {
    auto root = std::make_shared<KorvexHub>();
    auto writer = root->getInstance<ILogWriter>();
    ASSERT_NE(writer, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<korvex::logging::TraceLogWriter>(writer), nullptr);
    auto logger = root->getInstance<FormattedLogger>();
    ASSERT_NE(logger, nullptr);
    EXPECT_EQ(logger, root->logger());
    EXPECT_EQ(logger->logWriter, writer);
    EXPECT_EQ(logger->logLevel, 4u);

    auto child = std::make_shared<KorvexHub>(root);
    EXPECT_EQ(child->getInstance<FormattedLogger>(), logger);
    EXPECT_EQ(child->logger(), nullptr);
}

TEST_F(KorvexHubTest, NewWritersRedirectTheLoggersOfTheirHub) {
    auto root = std::make_shared<KorvexHub>();
    auto child = std::make_shared<KorvexHub>(root);
    auto before = root->getInstance<FormattedLogger>();
    auto rootWriter = std::make_shared<CaptureWriter>();
    root->registerInstance<ILogWriter>(rootWriter);
    before->info("Src", "hello %s", "root");
    EXPECT_EQ(rootWriter->lines, (std::vector<std::string>{"I Src hello root"}));

    auto childWriter = std::make_shared<CaptureWriter>();
    child->registerInstance<ILogWriter>(childWriter);
    ASSERT_NE(child->logger(), nullptr);
    EXPECT_NE(child->logger(), before);
    child->getInstance<FormattedLogger>()->warn("C", "x");
    EXPECT_EQ(childWriter->lines, (std::vector<std::string>{"W C x"}));
    EXPECT_EQ(root->getInstance<FormattedLogger>(), before);
}

TEST_F(KorvexHubTest, ShadowingUnregisterAndComponents) {
    auto root = std::make_shared<KorvexHub>();
    auto child = std::make_shared<KorvexHub>(root);
    auto parentService = std::make_shared<Service>();
    auto childService = std::make_shared<Component>();
    root->registerInstance<IService>(parentService);
    child->registerInstance<IService>(childService);
    EXPECT_EQ(childService->registered, 1);
    EXPECT_EQ(child->getInstance<IService>().get(), static_cast<IService*>(childService.get()));
    child->unregister<IService>();
    EXPECT_EQ(childService->unregistered, 1);
    EXPECT_EQ(child->getInstance<IService>(), parentService);
    child->unregister<IService>(); // nothing of its own: nothing happens
    EXPECT_EQ(childService->unregistered, 1);

    auto replacement = std::make_shared<Component>();
    root->registerInstance<IService>(childService);
    root->registerInstance<IService>(replacement); // replaced silently
    EXPECT_EQ(childService->unregistered, 1);
}

TEST_F(KorvexHubTest, InjectionFailuresStopWhereTheyHappen) {
    auto root = std::make_shared<KorvexHub>();
    root->registerInstance<IService>(std::make_shared<Service>());
    Client client;
    try {
        root->injectInto(&client);
        ADD_FAILURE() << "expected the No rule failure";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "No rule for injecting [class IMissing] into [class Client]!");
    }
    EXPECT_NE(client.logger, nullptr);  // filled before the failure
    EXPECT_EQ(client.service, nullptr); // after it: left empty
    EXPECT_EQ(client.postInjected, 0);

    OnlyService ok;
    root->injectInto(&ok);
    EXPECT_NE(ok.service, nullptr);
    EXPECT_EQ(ok.postInjected, 1);

    NoInjectButPost none;
    root->injectInto(&none);
    EXPECT_EQ(none.postInjected, 0);
}

TEST_F(KorvexHubTest, FormattedLoggerLevelsAndTheTraceWriterLine) {
    FormattedLogger logger;
    auto writer = std::make_shared<CaptureWriter>();
    logger.logWriter = writer;
    logger.logLevel = 0;
    logger.error("S", "nothing");
    EXPECT_TRUE(writer->lines.empty());
    logger.logLevel = 3;
    logger.verbose("S", "not %s", "written");
    logger.info("S", "written %d", 1, 2, 3); // extra arguments dropped
    EXPECT_EQ(writer->lines, (std::vector<std::string>{"I S written 1"}));

    logger.logWriter = std::make_shared<korvex::logging::TraceLogWriter>();
    logger.info("DeviceContext", "Initialized %s, %s", "com.orvane.extensions.device", nullptr);
    ASSERT_FALSE(traced.empty());
    EXPECT_EQ(traced.back(), "INFO: [DeviceContext] Initialized com.orvane.extensions.device, null");
    logger.warn("S", "no percent at all");
    EXPECT_EQ(traced.back(), "WARN: [S] no percent at all");
}

TEST_F(KorvexHubTest, RootLogAndTypeUtility) {
    EXPECT_EQ(&KorvexHub::log(), KorvexHub::instance().logger().get());
    EXPECT_NE(korvex::injection::TypeUtility::instantiate("String"), nullptr);
    traced.clear();
    EXPECT_EQ(korvex::injection::TypeUtility::instantiate("no.such::Class"), nullptr);
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced[0].rfind("WARN: [Instantiate] Failed to instantiate no.such::Class due to ", 0), 0u);
    Client c;
    EXPECT_EQ(korvex::injection::TypeUtility::getFieldType(c, "service"), std::string("tests::IService"));
    EXPECT_EQ(korvex::injection::TypeUtility::getListOfPublicFields(&c),
              (std::vector<std::string>{"logger", "missing", "service"}));
    EXPECT_NE(korvex::injection::TypeUtility::getClassDescription("tests::Client"), nullptr);
    EXPECT_EQ(korvex::injection::TypeUtility::getClassDescription("tests::Nothing"), nullptr);
}

TEST_F(KorvexHubTest, UndeclaredTypesAreRefusedWhenDescribed) {
    struct Undeclared {};
    struct Bad : Injectable {
        std::shared_ptr<Undeclared> thing;
        const TypeDescription& korvexDescription() const override {
            static TypeDescription d;
            return d;
        }
    };
    TypeDescription out;
    korvex::injection::ClassDescriptor<Bad> d(out);
    EXPECT_THROW(d.inject("thing", &Bad::thing), platform::ArgumentError);
}
