/*
 * Supplies connection error texts that are compiled in, so they can be shown with no text table
 * loaded. Each map function owns one table from locale to text, and textFor picks an entry from it
 * with English as the fallback. BuiltInConnectionTexts joins the two no-internet tables into a
 * header and body pair behind the IConnectionTexts interface, and connectionTexts hands that
 * object out.
 */
#include "vess/datatypes/BadConnectionTextEnum.h"

#include <memory>
#include <utility>

#include "backend/seams/IConnectionTexts.h"

namespace vess::datatypes {

using LocaleMap = BadConnectionTextEnum::LocaleMap;

// The table is a function-local static: it is built on the first call, once even with several
// threads, and later calls return the same object. Code running during static initialisation can
// therefore use it too.
const LocaleMap& BadConnectionTextEnum::SLOW_CONNECTION_HEADER_MAP() {
    static const LocaleMap m = {
        {"en_us", "Refresh!"},    {"es_la", "¡Actualiza!"},  {"de_de", "Aktualisieren!"},
        {"it_it", "Aggiorna"},    {"pt_br", "Atualizar!"},   {"ru_ru", "Обнови!"},
        {"zh_tw", "重新整理！"},  {"ja_jp", "更新しよう！"}, {"ko_kr", "새로 고침!"},
        {"fr_fr", "Oups\u00A0!"},
    };
    return m;
}

// Long texts are split into adjacent literals that the compiler joins with nothing between them,
// so a piece must carry its own blank at the break or two words run together.
const LocaleMap& BadConnectionTextEnum::SLOW_CONNECTION_BODY_MAP() {
    static const LocaleMap m = {
        {"en_us",
         "We are not able to connect to our servers.  Please check your Internet connection and refresh the "
         "game."},
        {"es_la",
         "No podemos establecer la conexión con nuestros servidores. Comprueba tu conexión a Internet "
         "y actualiza el juego."},
        {"de_de",
         "Verbindung zu unseren Servern fehlgeschlagen. Bitte überprüfe deine Internetverbindung und "
         "lade das Spiel neu."},
        {"it_it",
         "Impossibile effettuare la connessione ai nostri server. Verifica la connessione Internet e "
         "aggiorna il gioco."},
        {"pt_br",
         "Não conseguimos conectar aos nossos servidores. Verifique sua conexão com a internet e tente "
         "recarregar o jogo."},
        {"ru_ru", "Отсутствует подключение к нашим серверам. Необходимо проверить соединение с интернетом и "
                  "обновить игру."},
        {"zh_tw", "我們無法連線到伺服器。請檢查你的網際網路連線，然後重新整理遊戲。"},
        {"ja_jp", "サーバーに接続できません"},
        {"ko_kr", "서버에 연결할 수 없습니다. 인터넷 연결을 확인하고 게임을 다시 시작하세요."},
        {"fr_fr", "Impossible de se connecter à nos serveurs. Merci de vérifier ta connexion Internet et de "
                  "rafraîchir le jeu."},
    };
    return m;
}

// Header and body tables list the same ten locales. A locale added to just one of them would show
// a translated header over an English body, or the reverse.
const LocaleMap& BadConnectionTextEnum::NO_INTERNET_HEADER_MAP() {
    static const LocaleMap m = {
        {"en_us", "Internet Alert"},
        {"es_la", "Alerta de Internet"},
        {"de_de", "Internet-Fehler"},
        {"it_it", "Avviso Internet"},
        {"pt_br", "Alerta de Internet"},
        // The leading ">" is how the text was published; it is shown as it stands.
        {"ru_ru", ">Предупреждение интернета"},
        {"zh_tw", "網際網路警示"},
        {"ja_jp", "インターネット接続エラー"},
        {"ko_kr", "인터넷 경고"},
        {"fr_fr", "Connexion"},
    };
    return m;
}

// Read together with the header table by noInternetTexts, using the same locale for both.
const LocaleMap& BadConnectionTextEnum::NO_INTERNET_BODY_MAP() {
    static const LocaleMap m = {
        {"en_us", "No Internet Connection detected. Please try again."},
        {"es_la", "No se ha detectado ninguna conexión a Internet. Inténtalo de nuevo."},
        {"de_de", "Keine Verbindung zum Server. Bitte versuche es noch einmal."},
        {"it_it", "Nessuna connessione a Internet rilevata. Riprova."},
        {"pt_br", "Nenhuma conexão com a Internet detectada. Tente novamente."},
        {"ru_ru", "Соединение с интернетом не найдено. Повтори попытку позже!"},
        {"zh_tw", "偵測不到網際網路連線。請再試一次"},
        {"ja_jp", "インターネット接続が切れました。もう一度お試しください"},
        {"ko_kr", "인터넷에 연결되어 있지 않습니다. 다시 시도하세요."},
        {"fr_fr", "Aucune connexion Internet détectée. Merci de réessayer."},
    };
    return m;
}

// A separate table from the slow-connection header, with its own wording in several locales, so a
// change to one does not reach the other.
const LocaleMap& BadConnectionTextEnum::NO_SERVER_CONNECTION_HEADER_MAP() {
    static const LocaleMap m = {
        {"en_us", "Refresh"},   {"es_la", "Actualizar"}, {"de_de", "Aktualisieren"}, {"it_it", "Aggiorna"},
        {"pt_br", "Atualizar"}, {"ru_ru", "Обновить"},   {"zh_tw", "重新整理"},      {"ja_jp", "更新"},
        {"ko_kr", "새로 고침"}, {"fr_fr", "Actualiser"},
    };
    return m;
}

// Like the other tables it must keep its "en_us" entry, since textFor relies on it for locales
// that are not listed.
const LocaleMap& BadConnectionTextEnum::NO_SERVER_CONNECTION_BODY_MAP() {
    static const LocaleMap m = {
        {"en_us", "We are unable to connect to our servers."},
        {"es_la",
         "No se pudieron descargar los recursos del juego. Actualiza el juego para volver a intentarlo."},
        {"de_de",
         "Die Spieldaten konnten nicht heruntergeladen werden. Lade das Spiel neu, um es noch einmal zu "
         "versuchen."},
        {"it_it", "Impossibile scaricare i contenuti del gioco. Ricarica il gioco per riprovare."},
        {"pt_br", "Não foi possível baixar os arquivos do jogo. Recarregue o jogo para tentar novamente."},
        {"ru_ru", "Не удалось загрузить ресурсы игры. Перезапусти игру, чтобы попробовать снова."},
        {"zh_tw", "遊戲資源下載失敗。請重新載入遊戲再試一次。"},
        {"ja_jp", "ゲームデータのダウンロードに失敗しました。ページを再読み込みしてもう一度お試しください。"},
        {"ko_kr", "게임 리소스를 다운로드하지 못했습니다. 게임을 다시 불러와 다시 시도하세요."},
        {"fr_fr", "Le téléchargement des données du jeu a échoué. Recharge le jeu pour réessayer."},
    };
    return m;
}

// Matching is exact, with no fallback by language: "fr_ca" gets the English text, not the "fr_fr"
// one, and "en_US" also misses but ends at "en_us". A map without "en_us" makes at() throw
// std::out_of_range on a miss. The result refers into the map, so the map must outlive it; the
// static tables here do.
const std::string& BadConnectionTextEnum::textFor(const LocaleMap& map, const std::string& gameLocale) {
    auto it = map.find(gameLocale);
    return it != map.end() ? it->second : map.at("en_us");
}

namespace {
// Holds no state, so the locale is passed on each call and a change of language needs no new
// object.
class BuiltInConnectionTexts final : public backend::seams::IConnectionTexts {
public:
    [[nodiscard]] std::pair<std::string, std::string>
    noInternetTexts(const std::string& gameLocale) const override {
        // The pair holds copies of both strings, so the caller does not depend on the tables.
        return {BadConnectionTextEnum::textFor(BadConnectionTextEnum::NO_INTERNET_HEADER_MAP(), gameLocale),
                BadConnectionTextEnum::textFor(BadConnectionTextEnum::NO_INTERNET_BODY_MAP(), gameLocale)};
    }
};
} // namespace

// Each call makes a new object, owned by whoever holds the returned pointer.
std::shared_ptr<backend::seams::IConnectionTexts> BadConnectionTextEnum::connectionTexts() {
    return std::make_shared<BuiltInConnectionTexts>();
}

} // namespace vess::datatypes
