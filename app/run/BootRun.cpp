#include "BootRun.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <ftw.h>

#include "AppDelegate.h"
#include "ContactSheet.h"
#include "GamePeer.h"
#include "LobbyScript.h"
#include "PlayerTaps.h"
#include "RunSteps.h"
#include "ReplayScript.h"
#include "ReconnectScript.h"
#include "RoomScript.h"
#include "CommunityScript.h"
#include "ShopScript.h"
#include "FamilyScript.h"
#include "TourScript.h"
#include "CardScript.h"
#include "LeagueScript.h"
#include "ChatScript.h"
#include "FriendScript.h"
#include "SinglePlayScript.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "model/Readers/LoginAnswerReaders.h"
#include "wire/NetProtocol.h"
#include "wire/MsgHeader.h"
#include "model/Account/AccountRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/GlobalDataRecords.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/PosType.h"
#include "model/cTutorialManager.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Patch/KaroPatchManager_Vestan.h"
#include "screens/Patch/PatchUtil.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "screens/Patch/cPatchScene.h"
#include "screens/Patch/cPatchSceneWidgets.h"
#include "screens/CharCreate/cNameInputPopup.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Result/cResult.h"
#include "screens/Room/cRoomScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/cPopUpManager.h"
#include "model/Account/GlobalRecords.h"
#include "contentpeer/ContentArchive.h"
#include "contentpeer/ContentPeer.h"
#include "contentpeer/TestCertificates.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PathJoin.h"
#include "engine/Scene.h"
#include "host/Host.h"
#include "sdk/QuillstarSDK.h"
#include "zqrender/ZqFileUtils.h"

namespace apprun {

namespace {

constexpr int kProtocolVersion = 63;
constexpr int kCompleteTutorialList = 8011;
constexpr int64_t kRunUserUID = 77;
constexpr int32_t kRunUNum = 5;
// The gold of the player's record, at login and in the single matches' records.
constexpr int64_t kRunGold = 50000;
// The card and lucky-item slots of the run's player.
constexpr int32_t kRunCardSlots = 40;
constexpr int32_t kRunLuckySlots = 30;
// The free cheer-ups of the day the player's record holds (the friend script counts them down).
constexpr int32_t kRunCheerUps = 3;
constexpr int kSingleMatchRequest = 2905;
constexpr int kSingleRoom = 4007;
constexpr int kGameStart = 4220;
constexpr int kNoGameChar = 4313;
constexpr int kAskFriendList = 3100;
// The first character card (a new player is given it; the run's player and the computer
// players hold it and the three after it), and its price on a later nickname change.
constexpr int32_t kFirstCardItem = 10001;
constexpr double kFirstCardPrice = 1500.0;
// The card pack the item shop sells (three cards, for gold; app/content/make_shop_content.py draws
// its slot and, among the store goods, its picture).
constexpr int32_t kCardPackItem = 20001;
constexpr double kCardPackPrice = 1000.0;
// The nations of the run's flag table, by flag index (app/content/make_room_content.py draws
// their flags under these names).
constexpr const char* kNations[] = {"Korea", "Turkey", "Brazil"};

// The run's clock: the wall clock set back or forward, once, to today's date at 15:00 UTC, then
// moving on with it. What the screens draw by the hour of the day (the league's running opening)
// is then the same at whatever hour the run is made.
int64_t runClockShift() {
    static const int64_t shift = [] {
        const int64_t now = static_cast<int64_t>(std::time(nullptr));
        return 15 * 3600 - now % 86400;
    }();
    return shift;
}

// The game server's clock and the client's device clock both read the run's clock, so they agree:
// a server clock hours away from the device's would move every time the client shows in the
// device's zone (the league's opening hours) by those hours.
int64_t runNow() { return static_cast<int64_t>(std::time(nullptr)) + runClockShift(); }

// The player the game peer accepts: its record, week, server time and zone. A new account has
// no nickname yet.
std::vector<char> acceptBody(bool newPlayer) {
    std::vector<char> body(CSC_ACCEPT_LOGIN::kBodyLength, 0);
    const char nick[] = "boot-player";
    if (!newPlayer) std::memcpy(body.data() + offsetof(USERINFO, NickName), nick, sizeof nick);
    // The account the room script seats as master, with the clovers a match costs.
    const int64_t uid = kRunUserUID;
    const int32_t unum = kRunUNum;
    const int64_t clovers = 5;
    std::memcpy(body.data() + offsetof(USERINFO, userUID), &uid, sizeof uid);
    std::memcpy(body.data() + offsetof(USERINFO, UNum), &unum, sizeof unum);
    std::memcpy(body.data() + offsetof(USERINFO, sPoint), &clovers, sizeof clovers);
    // The gold the player holds, enough for the item shop's card pack.
    const int64_t gold = kRunGold;
    std::memcpy(body.data() + offsetof(USERINFO, Gold), &gold, sizeof gold);
    // The equipped character card: the first of the card script's cards, which its step
    // "server cards" gives the player; the card and lucky-item slots.
    if (!newPlayer) {
        const gamepeer::CardScriptOptions::Card card = gamepeer::CardScriptOptions().cards.front();
        stCHARINFO equipped{};
        equipped.ownedItemUID = card.uid;
        equipped.gradeType = card.grade;
        equipped.itemInfoUID = card.itemId;
        std::memcpy(body.data() + offsetof(USERINFO, stCharInfo), &equipped, sizeof equipped);
        const int32_t cardSlots = kRunCardSlots;
        std::memcpy(body.data() + offsetof(USERINFO, MaxCardInventory), &cardSlots, sizeof cardSlots);
        const int32_t luckySlots = kRunLuckySlots;
        std::memcpy(body.data() + offsetof(USERINFO, MaxSkillInventory), &luckySlots, sizeof luckySlots);
    }
    const int32_t cheerUps = kRunCheerUps;
    std::memcpy(body.data() + offsetof(USERINFO, GiftCheerUpPoint), &cheerUps, sizeof cheerUps);
    const int32_t week = 1;
    const int64_t now = runNow();
    const int64_t weekEnd = now + 7 * 86400;
    std::memcpy(body.data() + 2720, &week, sizeof week);
    std::memcpy(body.data() + 2732, &weekEnd, sizeof weekEnd);
    std::memcpy(body.data() + 2740, &now, sizeof now);
    return body;
}

// The tutorials the player has cleared: the first-match tutorial, so the lobby is next, and the
// world tour's guide, so the tour opens on its map, and the single deck's; none for a new player.
std::vector<char> clearedTutorials(bool newPlayer) {
    if (newPlayer) return std::vector<char>(sizeof(uint16_t), 0);
    const int32_t cleared[] = {TUTORIAL_MAP_FIRST_PLAY, TUTORIAL_WORLD_TOUR, TUTORIAL_SINGLE_DECK};
    const uint16_t count = static_cast<uint16_t>(sizeof cleared / sizeof cleared[0]);
    std::vector<char> body(sizeof count + sizeof cleared);
    std::memcpy(body.data(), &count, sizeof count);
    std::memcpy(body.data() + sizeof count, cleared, sizeof cleared);
    return body;
}

int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); }

void removeTree(const std::string& path) { nftw(path.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS); }

void makeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
    mkdir(path.c_str(), 0755);
}

using engine::withSlash;

struct VersionBody {
    int32_t a;
    int32_t b;
};

#pragma pack(push, 1)
struct AddressAnswer {
    int32_t result;
    Ms_DestServerInfo info;
};
#pragma pack(pop)
static_assert(sizeof(AddressAnswer) == 152, "the address answer is 152 bytes");

// The board tables the login needs before the lobby, in their smallest valid form: the golden
// keys numbered in order, every other field zero.
std::string goldenKeys() {
    std::string bytes(static_cast<size_t>(RGN_GOLDENKEY_COUNT) * sizeof(stGoldenKeyInfo), '\0');
    for (int32_t i = 0; i < RGN_GOLDENKEY_COUNT; ++i)
        std::memcpy(&bytes[static_cast<size_t>(i) * sizeof(stGoldenKeyInfo)], &i, sizeof i);
    return bytes;
}

// The channels' entry costs: a clover and a ticket for each class, in and out of the automatic
// matching hours (an economy player holds its ticket without buying one).
std::string classEntranceCosts() {
    std::vector<AUTO_MATCH_CLASS_ENTER_COST> rows;
    for (int32_t seed = 0; seed <= 3; ++seed)
        for (int32_t all = 0; all <= 1; ++all) rows.push_back({seed, all, 0, 1, 1});
    return std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(AUTO_MATCH_CLASS_ENTER_COST));
}

template <class T>
std::string tableBytes(const std::vector<T>& rows) {
    return std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(T));
}

template <size_t N>
void copyText(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}

// The run's board, map kind 0: 32 squares, 8 a side, from the start in the lower right corner.
// The corners are the start, the island, the festival and the space travel; four chance
// squares; the others cities in four colour groups (one a side) whose prices grow along the
// ring. Names are text-table keys (app/content/make_strings.py holds them; the square art of
// make_match_content.py draws the same names).
std::string boardRegions() {
    static const char* const kCities[] = {"LIMA",  "OSLO",  "",     "ROME",  "KYIV",  "BERN",  "RIGA",
                                          "CAIRO", "DELHI", "",     "TOKYO", "MIAMI", "PERTH", "SEOUL",
                                          "MILAN", "PARIS", "",     "BONN",  "NICE",  "DOHA",  "BALI",
                                          "SOFIA", "DUBAI", "",     "MALTA", "CUBA",  "FIJI",  "NEPAL"};
    std::vector<stRgnInfo> squares(32);
    for (int i = 0; i < 32; ++i) {
        stRgnInfo& square = squares[static_cast<size_t>(i)];
        std::memset(&square, 0, sizeof square);
        const int side = i / 8, step = i % 8;
        if (step == 0) {
            static const int32_t kCorners[] = {PosType_Start, PosType_DesertedIsland, PosType_Event, PosType_SpaceTravel};
            static const char* const kCornerNames[] = {"START", "ISLAND", "FESTIVAL", "TRAVEL"};
            square.iPosType = kCorners[side];
            copyText(square.szName, kCornerNames[side]);
        } else if (step == 3) {
            square.iPosType = PosType_GoldenKey;
            copyText(square.szName, "CHANCE");
        } else {
            square.iPosType = PosType_State;
            square.cOwnClass = 2;
            square.cColorGroup = static_cast<uint8_t>(side + 1);
            copyText(square.szName, kCities[side * 7 + step - 1]);
            // Per property kind: construction, sale, toll, take-over; the land costs 50,000 and
            // 10,000 more a square, each building kind one more share of it.
            const int64_t land = 50000 + 10000 * i;
            for (int kind = 0; kind < RGN_PROPERTY_KINDS; ++kind) {
                const int64_t cost = land * (kind + 1) / 2 + (kind == 0 ? land / 2 : 0);
                square.i64Price[kind][0] = cost;
                square.i64Price[kind][1] = cost / 2;
                square.i64Price[kind][2] = cost / 5;
                square.i64Price[kind][3] = cost * 2;
            }
        }
    }
    return tableBytes(squares);
}

// The character cards of the run: one a seat, each naming the pawn of its colour
// (app/content/make_match_content.py draws them) and its picture among the store goods. The
// first is also the card a new player is given, with its price on a later nickname change. Then
// the card pack the item shop sells.
std::vector<_ITEM_INFO> characterCards() {
    static const char* const kPawns[] = {"pawn_red.zqspr", "pawn_blue.zqspr", "pawn_green.zqspr",
                                         "pawn_yellow.zqspr"};
    // The cards' names are text-table keys (app/content/card_texts.py holds them).
    static const char* const kNames[] = {"first_card", "card_blue", "card_green", "card_yellow"};
    // Each card's picture among the store goods (spr/Store_Goods.zqspr, make_shop_content.py),
    // which a reward shows with "_gift" after it.
    static const char* const kGoods[] = {"card_red", "card_blue", "card_green", "card_yellow"};
    std::vector<_ITEM_INFO> cards;
    for (int32_t seat = 0; seat < 4; ++seat) {
        _ITEM_INFO card{};
        card.itemInfoUID = kFirstCardItem + seat;
        copyText(card.itemNameIndex, kNames[seat]);
        card.itemType = ITEM_TYPE_CHARACTERCARD;
        card.characterType = 1 + seat;
        card.sellPrice = kFirstCardPrice;
        copyText(card.lobbySpr, kPawns[seat]);
        copyText(card.lobbySprMName, kGoods[seat]);
        // The character who stands for the card in the family home.
        copyText(card.inGameSpr, ("character_" + std::to_string(seat + 1) + ".zqspr").c_str());
        cards.push_back(card);
    }
    _ITEM_INFO pack{};
    pack.itemInfoUID = kCardPackItem;
    copyText(pack.itemNameIndex, "shop_pack");
    copyText(pack.itemDescIndex, "shop_pack_desc");
    pack.category = 3;
    pack.itemType = 1;
    pack.isOnSale = 1;
    pack.isDisplayShop = 1;
    pack.currencyType = 5;
    pack.sellPrice = kCardPackPrice;
    pack.buyCardType = 1;
    pack.displayOrder = 1;
    copyText(pack.lobbySpr, "Store_Goods.zqspr");
    copyText(pack.lobbySprMName, "cardpack_icon");
    cards.push_back(pack);
    return cards;
}

// What character creation reads besides the cards: the table of first cards naming the first,
// and the nations' flag table.
std::vector<contentpeer::ZipEntry> charCreateTables() {
    _FIRST_CREATE_CARD_INFO first{};
    first.itemInfoUID = kFirstCardItem;
    first.characterType = 1;
    std::vector<_NATIONAL_FLAG> flags;
    for (int32_t i = 0; i < static_cast<int32_t>(sizeof kNations / sizeof kNations[0]); ++i) {
        _NATIONAL_FLAG flag{};
        flag.flagIdx = i;
        copyText(flag.flagName, kNations[i]);
        flags.push_back(flag);
    }
    return {{"Data/FirstCreateCardInfo.dat", tableBytes(std::vector<_FIRST_CREATE_CARD_INFO>{first})},
            {"Data/AreaFlag.dat", tableBytes(flags)}};
}

// The small patch: one archive of one version above the installed 100.
std::string makeManifest(contentpeer::ContentPeer& peer, const std::string& scratch, const std::string& folder,
                         bool newPlayer) {
    std::vector<contentpeer::ZipEntry> entries = {
        {"Data/BootPatch.txt", "patched by the loopback content server\n"},
        {"Data/GoldenKey.dat", goldenKeys()},
        {"Data/ClassEntranceCost.dat", classEntranceCosts()},
        {"Data/ItemList.dat", tableBytes(characterCards())},
        {"Data/RgnInfo0.dat", boardRegions()},
        // The zombie map (kind 7) of the run's second single-play match: the same ring of squares
        // (app/content/make_zombie_content.py draws it in the zombie town's colours).
        {"Data/RgnInfo7.dat", boardRegions()},
    };
    if (newPlayer)
        for (contentpeer::ZipEntry& e : charCreateTables()) entries.push_back(std::move(e));
    std::string zip = contentpeer::makeZip(scratch, entries);
    int64_t unzip = 0;
    for (auto& e : entries) unzip += static_cast<int64_t>(e.data.size());
    peer.setFile(folder + "files/boot101.zip", zip);
    // Amounts on screen are grouped by three digits (1M, 970K).
    return "{\"MoneyPartition\":3,\"UpdateBaseURL\":\"##CURPATH##/files/\",\"UpdateFileList\":[{\"Version\":101,\"File\":[{\"FileName\":"
           "\"boot101.zip\",\"size\":" +
           std::to_string(zip.size()) + ",\"UnZipSize\":" + std::to_string(unzip) + ",\"sha256\":\"" +
           contentpeer::sha256Hex(zip) + "\"}]}]}";
}

void keepFrame(host::Host& hostLoop, const BootOptions& options, BootResult& result, const std::string& name, int scene) {
    BootFrame frame;
    frame.name = name;
    frame.sceneId = scene;
    engine::Image* image = new engine::Image;
    if (!hostLoop.captureFrame(image) || !image->getData()) {
        engine::logError("boot: frame %s could not be read", name.c_str());
        image->release();
        return;
    }
    frame.width = image->getWidth();
    frame.height = image->getHeight();
    frame.rgba.assign(image->getData(), image->getData() + image->getDataLen());
    if (!options.captureDir.empty()) {
        makeFolders(options.captureDir);
        frame.file = withSlash(options.captureDir) + name + ".png";
        if (!image->saveToFile(frame.file)) engine::logError("boot: could not write %s", frame.file.c_str());
        else engine::log("boot: wrote %s", frame.file.c_str());
    }
    image->release();
    if (CInGameData* data = CInGameData::instanceIfAny())
        for (int slot = 0; slot < 4; ++slot) {
            CObjectPlayer* piece = data->getObjectPlayer(slot);
            CCZqSpriteACT* sprite = piece ? piece->getActivitySprite() : nullptr;
            if (!sprite || !sprite->getParent()) continue;
            BootPiece seen;
            seen.slot = slot;
            seen.shown = piece->isVisible() && sprite->isVisible();
            const engine::Vec2 at = sprite->getParent()->convertToWorldSpace(sprite->getPosition());
            seen.x = at.x;
            seen.y = at.y;
            seen.opacity = sprite->getOpacity();
            frame.pieces.push_back(seen);
        }
    result.frames.push_back(std::move(frame));
}

// The texts of the font nodes shown under node, in drawing order.
void shownTexts(engine::Node* node, std::vector<std::string>& out) {
    if (!node || !node->isVisible()) return;
    if (auto* font = dynamic_cast<CCZqFont*>(node))
        if (!font->getText().IsEmpty()) out.push_back(font->getText().c_str());
    for (engine::Node* child : node->getChildren()) shownTexts(child, out);
}

// Whether a match result screen stands under node.
bool holdsResult(engine::Node* node) {
    if (!node) return false;
    if (dynamic_cast<cResult*>(node)) return true;
    for (engine::Node* child : node->getChildren())
        if (holdsResult(child)) return true;
    return false;
}

// While it lives, every error line is kept in lines (from any thread) and still goes to the
// sink that was in place.
class ErrorLines {
public:
    explicit ErrorLines(std::vector<std::string>& lines) : m_lines(lines) {
        m_previous = engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) {
                std::lock_guard<std::mutex> hold(m_lock);
                m_lines.push_back(line);
            }
            if (m_previous) m_previous(level, line);
            else std::fprintf(stderr, "%s%s\n", level == engine::LogLevel::Error ? "error: " : "", line.c_str());
        });
    }
    ~ErrorLines() { engine::setLogSink(m_previous); }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

private:
    std::vector<std::string>& m_lines;
    engine::LogSink m_previous;
    std::mutex m_lock;
};

// The messages a peer has sent over every connection it took (its count starts again with
// each client).
struct SentCount {
    int done = 0, last = 0;
    void see(int current) {
        if (current < last) done += last;
        last = current;
    }
    int total() const { return done + last; }
};

}  // namespace

BootResult runBoot(const BootOptions& options) {
    BootResult result;
    ErrorLines errors(result.errorLines);
    const std::string content = withSlash(options.contentDir.empty() ? std::string(APP_CONTENT_DIR) : options.contentDir);
    const std::string data = withSlash(options.dataDir);
    removeTree(data);
    makeFolders(data + "tmp");
    makeFolders(data + "scratch");

    // The package, the data storage and the writable paths of this run.
    ZqFileUtils::Reset();
    ZqFileUtils::SetResourcePath(content.c_str());
    ZqFileUtils::SetDataStorageRoots(data.c_str(), "");
    ZqFileUtils::SetAppSupportPath(data.c_str());
    ZqFileUtils::SetTmpPath((data + "tmp/").c_str());
    engine::FileUtils::getInstance()->setWritablePath(data);
    // Pictures the engine opens by name (the default picture) come from the package too.
    engine::FileUtils::getInstance()->setSearchPaths({content});
    KaroPatchManager_Vestan::setPatchPlatformPath("android");

    testpki::TestCertificates pki;
    contentpeer::ContentPeer peer(pki);
    if (!pki.ok() || !peer.start()) {
        engine::logError("boot: the content server could not start");
        return result;
    }
    KaroPatchManager_Vestan::setTrustedCertificates(pki.caPem());
    KaroPatchManager_Vestan::setBaseURL(ZONE_REAL, peer.baseURL() + "/ZoneReal");

    gamepeer::GamePeer master, game;
    if (!master.Listen() || !game.Listen()) {
        engine::logError("boot: the loopback servers could not listen");
        return result;
    }
    peer.setFile("/ZoneReal/PatchV63/ServerState.json", "{\"ServerState\":\"on\"}");
    peer.setFile("/ZoneReal/PatchV63/KavanRondel.json", "{\"MasterIP\":\"127.0.0.1\",\"MasterPort\":" +
                                                            std::to_string(master.Port()) +
                                                            ",\"BigPatch_Condition\":\"0\"" +
                                                            (options.stayReconnect ? ",\"STAY_RECONNECT\":1" : "") + "}");

    master.On(1501, [&game](gamepeer::GamePeer& p, const gamepeer::PeerMessage&) {
        AddressAnswer answer{};
        answer.result = 0;
        std::snprintf(answer.info.IP, sizeof answer.info.IP, "%s", "127.0.0.1");
        answer.info.Port = game.Port();
        answer.info.SeqNo = 1;
        p.Send(4000, &answer, sizeof answer);
    });
    // The game server answers each heartbeat, as a live server does.
    game.On(100, [](gamepeer::GamePeer& p, const gamepeer::PeerMessage&) { p.Send(100); });
    // A client that comes back into a running match is re-entered into it (ReconnectScript.h).
    gamepeer::ReconnectScript reconnect;
    reconnect.Watch(game);
    game.SetFault(options.fault);
    game.On(2801, [&reconnect](gamepeer::GamePeer& p, const gamepeer::PeerMessage&) {
        VersionBody noMatch{reconnect.MapKindAnswer(), 0};
        p.Send(4002, &noMatch, sizeof noMatch);
    });
    game.On(6043, [&result, &options, &reconnect](gamepeer::GamePeer& p, const gamepeer::PeerMessage& m) {
        result.loginRequested = true;
        result.loginBodyLength = m.body.size();
        // The player id is at offset 8 of the record (never the token, which follows later).
        if (m.body.size() >= 73) result.loginPlayerId.assign(m.body.data() + 8, strnlen(m.body.data() + 8, 65));
        if (!options.enterLobby && !options.newPlayer) return;
        std::vector<char> accept = acceptBody(options.newPlayer);
        p.Send(netid::SC_ACCEPT_LOGIN_ID, accept.data(), static_cast<int>(accept.size()));
        // A new account has no character: the login scene sends it to character creation.
        if (options.newPlayer) p.Send(kNoGameChar);
        std::vector<char> tutorials = clearedTutorials(options.newPlayer);
        p.Send(kCompleteTutorialList, tutorials.data(), static_cast<int>(tutorials.size()));
        reconnect.LoginAccepted();
        reconnect.SendReEntry(p);
    });
    game.On(kAskFriendList, [&reconnect](gamepeer::GamePeer& p, const gamepeer::PeerMessage&) {
        if (reconnect.CameBack()) reconnect.SendOwnScore(p);
    });

    gamepeer::RoomScriptOptions roomOptions;
    roomOptions.myUserUID = kRunUserUID;
    roomOptions.myUNum = kRunUNum;
    gamepeer::RoomScript roomScript(roomOptions);
    const bool roomRun = options.enterLobby && options.enterRoom && !options.newPlayer;
    if (roomRun) roomScript.Install(game);
    gamepeer::LobbyScriptOptions lobbyOptions;
    lobbyOptions.attendResetTime = runNow() + 7 * 86400;
    gamepeer::LobbyScript lobbyScript(lobbyOptions);
    // The lobby's community screens after the match (mail) are answered by their own script.
    gamepeer::CommunityScriptOptions communityOptions;
    communityOptions.myUserUID = kRunUserUID;
    communityOptions.sentAt = runNow() - 3600;
    // After the currency mails, a card pack in a gift box.
    communityOptions.boxItem = kCardPackItem;
    gamepeer::CommunityScript communityScript(communityOptions);
    if (roomRun) communityScript.Install(game);
    // The item shop's purchases: the card pack the shop sells.
    gamepeer::ShopScriptOptions shopOptions;
    shopOptions.packItem = kCardPackItem;
    gamepeer::ShopScript shopScript(shopOptions);
    if (roomRun) shopScript.Install(game);
    // The family screens: the search, the join and the family home.
    gamepeer::FamilyScriptOptions familyOptions;
    familyOptions.myUserUID = kRunUserUID;
    familyOptions.myCharacter = kFirstCardItem;
    familyOptions.now = runNow();
    gamepeer::FamilyScript familyScript(familyOptions);
    if (roomRun) familyScript.Install(game);
    // The world tour: its event, the visited city and the trip the player starts.
    gamepeer::TourScriptOptions tourOptions;
    tourOptions.now = familyOptions.now;
    gamepeer::TourScript tourScript(tourOptions);
    if (roomRun) tourScript.Install(game);
    // The card screens' answers (the owned cards, lucky items and decks, the enchant, the slots'
    // and the decks' equips) are the card script's.
    gamepeer::CardScript cardScript;
    if (roomRun) cardScript.Install(game);
    // The champion league: its feature switch, the running season and the player's challenge.
    gamepeer::LeagueScript leagueScript;
    // The room chat: a line sent comes back to the room as the server hands it on.
    gamepeer::ChatScript chatScript;
    if (roomRun) chatScript.Install(game);
    // The returning player's messenger account on the device: signed in, with three friends who
    // play; the game server ranks them and answers a cheer-up. A new player has none.
    gamepeer::FriendScriptOptions friendOptions;
    friendOptions.now = runNow();
    friendOptions.freeCheerUps = kRunCheerUps;
    gamepeer::FriendScript friendScript(friendOptions);
    sdk::QuillstarSDK::Settings& account = sdk::QuillstarSDK::instance().settings();
    account.facebookChannelId = roomRun ? "fb-run-player" : "";
    account.facebookName = roomRun ? "Robin Vale" : "";
    account.facebookFriends.clear();
    if (roomRun) {
        for (const gamepeer::FriendScriptOptions::Friend& f : friendOptions.friends)
            account.facebookFriends.push_back({f.key, f.name, "", "fb-" + f.name});
        friendScript.Install(game);
    }
    const bool singleRun = roomRun && options.singlePlay;
    // The player's taps, the match's replays and its frames are the steps file's
    // (app/content/run/), played in order.
    const RunSteps steps = RunSteps::Load(!options.stepsFile.empty() ? options.stepsFile
                                          : content + (options.newPlayer ? "run/new-player.steps" : "run/main.steps"));
    if (!steps.error.empty()) {
        engine::logError("boot: the run's steps, line %d: %s", steps.errorLine, steps.error.c_str());
        return result;
    }
    // The game server's scripted actions the steps name ("server <action>").
    std::map<std::string, std::function<void()>> serverActions;
    serverActions["seat-guests"] = [&] {
        roomScript.SeatGuests(game);
        result.guestsSeated = true;
    };
    lobbyScript.AddActions(game, serverActions);
    communityScript.AddActions(game, serverActions);
    familyScript.AddActions(game, serverActions);
    tourScript.AddActions(game, serverActions);
    cardScript.AddActions(game, serverActions);
    leagueScript.AddActions(game, serverActions);
    chatScript.AddActions(game, serverActions);
    for (const RunStep& step : steps.steps)
        if (step.kind == RunStep::ServerStep && !serverActions.count(step.action)) {
            engine::logError("boot: the run's steps, line %d: no server action %s", step.line, step.action.c_str());
            return result;
        }
    // Without single play the run ends in the room (the steps after the hold are left out);
    // without the room at the lobby (the steps up to the patch's size alert).
    size_t stepCount = steps.steps.size();
    if (!options.newPlayer && !singleRun) stepCount = std::min(stepCount, steps.HoldIndex() + 1);
    if (!options.newPlayer && !roomRun) {
        stepCount = 0;
        while (stepCount < steps.steps.size() && steps.steps[stepCount].tap.scene != SCENE_LOBBY) ++stepCount;
    }
    size_t nextStep = 0;
    int restFrames = 0;
    int stepFrames = 0;
    std::unique_ptr<PlayerTaps> player;
    gamepeer::SinglePlayOptions singleOptions;
    singleOptions.myUserUID = kRunUserUID;
    singleOptions.myUNum = kRunUNum;
    singleOptions.myGold = kRunGold;
    // The player's record in the game start names the equipped card the login's does.
    const gamepeer::CardScriptOptions::Card equippedCard = gamepeer::CardScriptOptions().cards.front();
    singleOptions.myCardUID = equippedCard.uid;
    singleOptions.myCardGrade = equippedCard.grade;
    singleOptions.myCardSlots = kRunCardSlots;
    singleOptions.myLuckySlots = kRunLuckySlots;
    singleOptions.myCheerUps = kRunCheerUps;
    gamepeer::SinglePlayScript singleScript(singleOptions);

    host::RealClock realClock;
    host::VirtualClock virtualClock;
    host::Clock* clock = options.virtualClock ? static_cast<host::Clock*>(&virtualClock) : &realClock;
    auto delegate = std::make_unique<AppDelegate>();
    host::Host hostLoop(delegate.get(), clock);
    host::Host::Options hostOptions;
    hostOptions.width = options.width;
    hostOptions.height = options.height;
    hostOptions.viewName = "DiceBoard";
    if (!hostLoop.start(hostOptions)) {
        engine::logError("boot: the host could not start");
        delegate.reset();
        return result;
    }
    result.started = true;
    // The match's delayed messages follow the run's clock.
    CMessenger::setTimeSource([clock] { return static_cast<int64_t>(clock->now() * 1000.0); });
    cGlobal::sharedClass()->setDeviceClock([] { return runNow(); });
    // The package carries no font: the system's DejaVu Sans (fonts-dejavu-core) draws the texts.
    CCZqUILayer::setDefaultFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0);

    // The manifest's address depends on the locale the launch chose.
    KaroPatchManager_Vestan addresses;
    std::string manifestURL = addresses.getURL_PatchJSON();
    PatchUtil::replace(manifestURL, "##CDN_PLATFORM##", KaroPatchManager_Vestan::getPatchPlatformPath().c_str());
    const std::string manifestPath = manifestURL.substr(peer.baseURL().size());
    const std::string manifestFolder = manifestPath.substr(0, manifestPath.rfind('/') + 1);
    peer.setFile(manifestPath, makeManifest(peer, data + "scratch", manifestFolder, options.newPlayer));

    cSceneManager* scenes = cSceneManager::sharedClass();
    int shownScene = -1;
    bool capturePending = false;
    int masterGreeted = 0, gameGreeted = 0;  // the connections greeted
    int afterLogin = -1;
    bool cloverShown = false;
    bool matchSent = false, turnsRun = false;
    std::vector<std::vector<char>> laterMatches;  // the bodies of the single-match requests after the first
    SentCount masterSent, gameSent;
    // One frame of the client and its servers; the game server's messages stay queued for the
    // caller (the replay of the turns looks for them there).
    auto frameStep = [&]() {
        hostLoop.stepFrame();
        ++result.framesRun;
        master.Pump();
        game.Pump();
        masterSent.see(master.NextSendSeq() - 1);
        gameSent.see(game.NextSendSeq() - 1);
        // Each server greets a new client with its protocol version.
        if (master.HasClient() && masterGreeted != master.Connections()) {
            VersionBody v{kProtocolVersion, kProtocolVersion};
            master.Send(1500, &v, sizeof v);
            masterGreeted = master.Connections();
        }
        if (game.HasClient() && gameGreeted != game.Connections()) {
            VersionBody v{kProtocolVersion, kProtocolVersion};
            game.Send(2500, &v, sizeof v);
            gameGreeted = game.Connections();
        }
        while (!master.Received().empty()) {
            result.masterMessages.push_back(master.Received().front().id);
            master.Received().pop_front();
        }
        const int current = scenes->getCurSceneID();
        if (current != shownScene) {
            shownScene = current;
            result.sceneOrder.push_back(current);
            capturePending = true;
        }
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (capturePending && running && !running->isTransition()) {
            keepFrame(hostLoop, options, result, "scene-" + std::to_string(current), current);
            capturePending = false;
        }
    };
    // Once the match is handed over, the messages stay in the peer's list: the match's replays
    // look for the requests of the player's taps there.
    size_t gameSeen = 0;
    auto drainGame = [&]() {
        if (matchSent) {
            for (; gameSeen < game.Received().size(); ++gameSeen) {
                const gamepeer::PeerMessage& m = game.Received()[gameSeen];
                result.gameMessages.push_back(m.id);
                // A later single match (after the first one's return to the lobby): the server
                // seats it on the map the loading asked for.
                if (m.id == kSingleMatchRequest) laterMatches.push_back(m.body);
            }
            return;
        }
        while (!game.Received().empty()) {
            const gamepeer::PeerMessage& m = game.Received().front();
            result.gameMessages.push_back(m.id);
            if (m.id == kSingleMatchRequest && result.roomLeft && !result.singleMatchRequested) {
                result.singleMatchRequested = true;
                result.singleMatchBody = m.body;
            }
            if (m.id == kAskFriendList) result.friendListAsked = true;
            game.Received().pop_front();
        }
    };
    // One replay of the match, played against the peer frame by frame; its frame is kept after it.
    gamepeer::ReplayDriver driver;
    driver.frame = frameStep;
    // On the wall clock the replay's time runs on from where its last advance ended (the runner
    // moves it in slices of 16 ms, shorter than a frame), unless something else took the time
    // since; on the virtual clock each advance moves it and draws a frame at least.
    double advancedTo = 0;
    driver.advance = [&](int ms) {
        if (options.virtualClock) {
            const double until = clock->now() + ms / 1000.0;
            virtualClock.advance(ms / 1000.0);
            do frameStep();
            while (clock->now() < until);
            return;
        }
        if (clock->now() > advancedTo + 0.1) advancedTo = clock->now();
        advancedTo += ms / 1000.0;
        while (clock->now() < advancedTo) frameStep();
    };
    gamepeer::ReplayRunner runner(game, driver);
    bool replaysOk = true;
    auto playReplay = [&](const RunReplay& turn) {
        gamepeer::ReplayResult replay = runner.Run(gamepeer::ReplayScript::Parse(turn.text));
        if (replay.broken) {
            replaysOk = false;
            return false;
        }
        if (!replay.ok) {
            replaysOk = false;
            result.turnsMessage = turn.file + " line " + std::to_string(replay.line) + ": " + replay.message;
            engine::logError("boot: the match's turns stopped at %s", result.turnsMessage.c_str());
        }
        if (!turn.frame.empty()) {
            keepFrame(hostLoop, options, result, turn.frame, scenes->getCurSceneID());
            shownTexts(engine::Director::getInstance()->getRunningScene(), result.matchTexts);
        }
        return replay.ok;
    };
    std::unique_ptr<BreakRoad> road;
    int roadEnd = -1;  // frames left once the road back has ended
    for (int frame = 0; frame < options.maxFrames; ++frame) {
        // A stalled server is given up after 25 s of silence: the clock runs faster meanwhile.
        if (road && road->AwaitingNotice() && options.virtualClock) virtualClock.advance(0.25);
        frameStep();
        drainGame();
        const int current = scenes->getCurSceneID();
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (game.FaultFired()) {
            // The steps stop; the road back is the rest of the run.
            if (!road) {
                result.broken.fired = true;
                result.broken.messageId = game.FaultMessageId();
                result.broken.sceneAtBreak = current;
                road = std::make_unique<BreakRoad>(hostLoop, game, reconnect, result.broken, options.height);
            }
            const bool rested = running && !running->isTransition();
            if (road->Step(current, rested) && roadEnd < 0) roadEnd = options.framesAfterLogin;
            if (roadEnd >= 0 && roadEnd-- == 0) break;
            continue;
        }
        if (current == SCENE_LOBBY && running && !running->isTransition() && !result.lobbyReached) {
            result.lobbyReached = true;
            // No login answer fills the deck list yet: the player's main single deck is put in
            // place as that answer would, so that the match scene lets the player ask for a match.
            if (cInventory* inventory = cGlobal::sharedClass()->getInventory()) {
                stDECK_INFO deck{};
                deck.DeckType = 0;
                deck.DeckNum = 1;
                deck.MainDeck = 1;
                inventory->addDeckInfo(deck);
            }
        }
        const bool settled = running && !running->isTransition();
        if (current == SCENE_INGAME && settled && !result.resultReached) result.resultReached = holdsResult(running);
        // The lobby's texts as the player last saw them there.
        if (current == SCENE_LOBBY && settled) {
            result.lobbyTexts.clear();
            shownTexts(running, result.lobbyTexts);
        }
        {
            // The steps in order: a tap or an await waits for its control, the hold for the start
            // effect, a replay for the match scene, a frame for a rested scene.
            while (nextStep < stepCount && replaysOk) {
                const RunStep& step = steps.steps[nextStep];
                // A step that waits too long (its screen or control never appeared) ends the run.
                if (++stepFrames > options.stepFrameLimit) {
                    result.stuckStep = "line " + std::to_string(step.line) + " (" + step.text + ")";
                    engine::logError("boot: the step at %s did not happen: its screen did not appear",
                                     result.stuckStep.c_str());
                    break;
                }
                if (step.kind == RunStep::TapStep || step.kind == RunStep::AwaitStep) {
                    if (!player) {
                        player = std::make_unique<PlayerTaps>(std::vector<Tap>{step.tap});
                        if (step.kind == RunStep::AwaitStep) player->LookOnly();
                    }
                    if (!player->Step(hostLoop, current, options.height)) break;
                    if (step.kind == RunStep::TapStep) result.pressed.push_back(step.tap.control);
                    player.reset();
                } else if (step.kind == RunStep::RestStep) {
                    if (++restFrames < step.frames) break;
                    restFrames = 0;
                } else if (step.kind == RunStep::ServerStep) {
                    serverActions.at(step.action)();
                } else if (step.kind == RunStep::HoldStep) {
                    if (!result.startEffectEnded) break;
                } else if (step.kind == RunStep::ReplayStep) {
                    if (!(matchSent && current == SCENE_INGAME && settled && !capturePending)) break;
                    result.matchReached = true;
                    playReplay(step.replay);
                    drainGame();
                } else if (step.kind == RunStep::TypeStep) {
                    // The keyboard answers a field's opening at the start of a frame: the line is
                    // typed once it is up, as a player's keys would.
                    if (current != step.scene || !settled || !hostLoop.isKeyboardShown()) break;
                    if (step.typed == "\n")
                        engine::log("boot: the player presses the keyboard's return key");
                    else
                        engine::log("boot: the player types \"%s\"", step.typed.c_str());
                    hostLoop.typeText(step.typed);
                } else if (step.kind == RunStep::WaitStep) {
                    if (current != step.scene || !settled || capturePending) break;
                } else {
                    if (!settled || capturePending) break;
                    keepFrame(hostLoop, options, result, step.frame, current);
                    if (current == SCENE_INGAME) shownTexts(running, result.matchTexts);
                }
                ++nextStep;
                stepFrames = 0;
                break;
            }
            if (!result.stuckStep.empty()) break;
            if (current == SCENE_ROOM && settled) result.roomReached = true;
            if (roomScript.StartAccepted() && current == SCENE_ROOM && !result.startEffectEnded) {
                // The game starts when the clover effect ends, or the ticket effect when no
                // clover is spent (the ticket then stays on its last frame).
                cSceneBase* room = scenes->getCurScene();
                engine::Node* clover = room ? room->getChildByTag(cRoomScene::tagROOM_ROOT_CCZqSprite_CLOVERUSE) : nullptr;
                engine::Node* ticket = room ? room->getChildByTag(cRoomScene::tagROOM_ROOT_CCZqSprite_TICKET_USE) : nullptr;
                if ((clover || ticket) && !result.startEffectShown) {
                    result.startEffectShown = true;
                    cloverShown = clover != nullptr;
                    keepFrame(hostLoop, options, result, "start-effect", current);
                }
                if (result.startEffectShown && (cloverShown ? !clover : !ticket)) result.startEffectEnded = true;
            }
        }
        if (singleRun) {
            if (roomScript.RoomLeft()) result.roomLeft = true;
            // The loading scene asked for the match: the server hands over the room and starts.
            if (result.singleMatchRequested && !matchSent) singleScript.TakeRequest(result.singleMatchBody);
            if (matchSent && !laterMatches.empty()) {
                singleScript.TakeRequest(laterMatches.front());
                laterMatches.erase(laterMatches.begin());
                std::vector<char> room = singleScript.RoomBody();
                game.Send(kSingleRoom, room.data(), static_cast<int>(room.size()));
                std::vector<char> enter = singleScript.EnterBody();
                game.Send(kGameStart, enter.data(), static_cast<int>(enter.size()));
            }
            if (result.singleMatchRequested && !matchSent) {
                std::vector<char> room = singleScript.RoomBody();
                game.Send(kSingleRoom, room.data(), static_cast<int>(room.size()));
                std::vector<char> enter = singleScript.EnterBody();
                game.Send(kGameStart, enter.data(), static_cast<int>(enter.size()));
                matchSent = true;
            }
            if ((nextStep >= stepCount || !replaysOk) && !turnsRun) {
                turnsRun = true;
                result.turnsPlayed = replaysOk && result.matchReached;
            }
        }
        if (options.newPlayer && current == SCENE_CHARCREATE && settled) {
            result.charCreateReached = true;
            // The name input is open once its steps (the wait for its button, its frame) ran.
            if (nextStep >= stepCount && cPopUpManager::sharedClass()->getInstantPopupByTag(cNameInputPopup::kTag))
                result.nameInputOpen = true;
        }
        // The new player's run also waits for the friend-list step, which leaves character
        // creation in place.
        const bool stopPoint = options.newPlayer ? result.nameInputOpen && result.friendListAsked
                               : singleRun      ? turnsRun
                               : roomRun        ? result.startEffectEnded
                               : options.enterLobby ? result.lobbyReached
                                                    : result.loginRequested;
        if (stopPoint && afterLogin < 0)
            afterLogin = options.newPlayer ? options.framesAfterNameInput
                         : singleRun       ? options.framesAfterTurns
                         : roomRun         ? options.framesAfterStart
                                           : options.framesAfterLogin;
        if (afterLogin >= 0 && afterLogin-- == 0) break;
    }
    result.lobbyAgain = result.resultReached && scenes->getCurSceneID() == SCENE_LOBBY;
    keepFrame(hostLoop, options, result, "end", scenes->getCurSceneID());
    if (!options.captureDir.empty()) {
        const std::string sheet = withSlash(options.captureDir) + "contact-sheet.png";
        if (writeContactSheet(makeContactSheet(result.frames), sheet)) result.contactSheet = sheet;
    }
    result.messagesSent = static_cast<int>(result.masterMessages.size() + result.gameMessages.size());
    result.messagesReceived = masterSent.total() + gameSent.total();
    result.patchArchiveRequests = peer.requestCount(manifestFolder + "files/boot101.zip");
    result.roomRequests = roomScript.Requests();
    result.communityRequests = communityScript.Requests();
    result.shopRequests = shopScript.Requests();
    result.familyRequests = familyScript.Requests();
    result.tourRequests = tourScript.Requests();
    result.cardRequests = cardScript.Requests();
    result.chatRequests = chatScript.Requests();
    result.friendRequests = friendScript.Requests();

    cGlobal::sharedClass()->setDeviceClock(nullptr);
    delegate.reset();
    CMessenger::setTimeSource(nullptr);
    // The job threads of the patch manager end before the process does (the scene manager's
    // exit does this on a device).
    KaroPatchManager::getInstance()->release();
    hostLoop.shutdown();
    peer.stop();
    master.Stop();
    game.Stop();
    return result;
}

}  // namespace apprun
