/*
 * Checks that the table holds 76 distinct names, each of them a service and a method joined by
 * exactly one dot.
 */
#include "backend/ServiceEnum.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

TEST(ServiceEnum, SeventySixDistinctServiceMethodNames) {
    // The set drops repeats, so the count is of distinct names, not of table rows.
    std::set<std::string_view> distinct(backend::ServiceEnum::ALL.begin(), backend::ServiceEnum::ALL.end());
    EXPECT_EQ(distinct.size(), 76u);
    for (std::string_view name : backend::ServiceEnum::ALL) {
        auto dot = name.find('.');
        ASSERT_NE(dot, std::string_view::npos) << name;
        EXPECT_GT(dot, 0u) << name;
        EXPECT_LT(dot + 1, name.size()) << name;
        EXPECT_EQ(name.find('.', dot + 1), std::string_view::npos) << name;
    }
    EXPECT_EQ(distinct.count("service_meta.get_meta_data"), 0u); // transport calls are not in the table
    EXPECT_EQ(distinct.count("service_gateway.callServices"), 0u);
}
