/*
 * Runs the start-up as one long routine that pauses on flags: agreement to the terms, a tap on the
 * title, and the login's answer. Taps arrive through clickview and clickbutton, which set those
 * flags, while views change in short routines of their own. After login it loads the asset list,
 * the character and colour tables, the sounds and the avatars, then moves to the home scene. A
 * fault goes through stop, which shows the error panel and ends the routines.
 */
#include "frame/startup/title_main.h"

#include <regex>
#include <utility>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/view/chara/avatar_behaviour.h"
#include "frame/view/sound_manager.h"
#include "frame/view/view_manager.h"
#include "net/connect_manager.h"
#include "toy/data/byte_management.h"
#include "toy/data/chara_management.h"
#include "toy/data/color_management.h"

namespace Rux2App::Title {
namespace {

// Seconds between asking for a view and seeing it. The start-up does not wait for the change, so
// for this long the old view is still up and mvid still holds its number.
constexpr float viewDelay = 0.2f;
/// The sound of a tap.
constexpr int tapSound = 11;

/// The views that this start-up shows.
enum ViewId { TitleView = 2, UpdateView = 4, MovedView = 5, TermsView = 8, WaitView = 9, TermsChangedView = 10 };

/// The notice that ends the start-up after the login's answer, or 0 to go on: the terms changed (5), the data moved
/// to another phone (2), or an update is required (1).
int noticeFor(int loginAnswer) {
    switch (loginAnswer) {
        case 5: return TermsChangedView;
        case 2: return MovedView;
        case 1: return UpdateView;
        default: return 0;
    }
}

std::string describe(const Values& options) {
    return options.toString();
}

/// A sheet from a settings package, or nothing when the package lacks it or it cannot be read.
template <class Sheet>
std::optional<Sheet> readSheet(const Package& package, const char* name) {
    // Takes a reference, so the caller must have ruled out a null package first.
    const TextAssetPtr asset = package.textAsset(name);
    if (!asset) return std::nullopt;
    try {
        return Sheet::fromJson(asset->text());
    } catch (const std::exception& error) {
        Log::warning("TitleMain:sheet {} unreadable: {}", name, error.what());
        return std::nullopt;
    }
}

/// The link code of the address that opened the app: the text after "v=", in base64url, or none.
Value linkCode(const std::string& url) {
    // Takes everything after the first "v=" up to the end, further parameters included: "v=abc"
    // gives "abc", and "v=abc&w=1" gives "abc&w=1". The pattern is static so that it is compiled
    // once.
    static const std::regex code("v=(.*)$");
    std::smatch found;
    if (!std::regex_search(url, found, code)) return {};
    return ByteManagement::String2Base64url(found[1].str());
}

}  // namespace

void TitleMain::start() {
    startRoutine(startup());
}

Node* TitleMain::view(int vid) const {
    // Null stands both for a number outside the table and for a slot with no view, so callers make
    // one test for the two.
    return vid >= 1 && vid <= int(views.size()) ? views[vid - 1].get() : nullptr;
}

bool TitleMain::stopped() const {
    // Asks the panel itself instead of keeping a flag, so a fault that another part raised, such
    // as a terms page that did not load, counts as well.
    return viewer_ && viewer_->syserr && viewer_->syserr->activeSelf();
}

void TitleMain::stop(const std::string& code, const std::string& message) {
    // A panel already up tells the first fault, which is the one worth seeing.
    if (viewer_ && !stopped()) viewer_->systemError(code, message);
    // Ends the start-up and any view change still waiting out its delay, so nothing moves beneath
    // the panel.
    stopAllRoutines();
}

Routine<> TitleMain::startup() {
    Node* services = engine().scenes().findObject("Register");
    co_await nextFrame();
    auto* sound = services ? services->get<Sounds::SoundManager>() : nullptr;
    viewer_ = services ? services->get<View::ViewManager>() : nullptr;
    auto* connector = services ? services->get<Net::ConnectManager>() : nullptr;
    // Without the view service there is no panel to show, so this fault can go only to the log.
    if (!sound || !viewer_ || !connector) {
        Log::fault("TitleMain:no services object");
        co_return;
    }
    sound->init();
    co_await nextFrame();
    viewer_->init();
    co_await nextFrame();

    System& system = engine().platform().system;
    Log::info("Application.internetReachability={}", system.networkReachable() ? "Reachable" : "NotReachable");
    if (!system.networkReachable()) co_return stop("90000", "network error");

    AppData& app = ManagerObject::app;
    app.termsCount = engine().platform().settings.getInt("TermsCount", 0);
    ManagerObject::PutLog("termscount = " + std::to_string(app.termsCount));
    // No stored count reads as 0 and brings up the terms. Bit 2 of the debug code forces them
    // whatever the count: 255 has that bit set, 4 does not.
    if ((app.debugCode & 2) != 0 || app.termsCount == 0) {
        mkiyakuFkag = false;
        startRoutine(changeview(TermsView, {}));
    } else {
        mkiyakuFkag = true;
    }
    // The "doui" button sets this flag. If the page fails to load, the button stays hidden and the
    // routine waits here.
    co_await until([this] { return mkiyakuFkag; });

    // Cleared before the title is shown, so that the tap awaited below is a new one.
    minitFlag = false;
    startRoutine(changeview(TitleView, {}));
    ManagerObject::sound->playBgm(1, true);
    co_await until([this] { return minitFlag; });

    startRoutine(changeview(WaitView, {}));
    minited = false;
    initerr = 0;
    auto login = GameCall::create("GetInit", {app.userId, app.version, app.keycode});
    login->add(*this, [this](bool success, const Value& data) {
        // A failed answer leaves the flag false, so the routine keeps waiting instead of going on
        // without a login. The answer's number decides about the notices; data that is not a
        // number counts as 0.
        minited = success;
        initerr = data.valueOr<int>(0);
    });
    ManagerObject::connect->send(login);
    co_await until([this] { return minited; });

    // The notice opens over the wait view and the routine ends here; what follows is up to the
    // notice's buttons.
    if (const int notice = noticeFor(initerr)) {
        startRoutine(addview(notice, {}));
        co_return;
    }

    co_await connector->init();
    // A list that could not be read leaves nothing to load; the panel already tells.
    if (stopped()) co_return stop("99000", "asset list");
    ManagerObject::PutLog("newasset=" + std::to_string(connector->getNewAssets().size()));
    co_await frames(2);

    Log::info("load chara settings");
    const PackagePtr chara = co_await settingsPackage("chara/settings");
    // settingsPackage has already raised the panel, so returning is enough.
    if (!chara) co_return;
    const auto charaInfo = readSheet<Entity_CharaInfo>(*chara, "CharaInfo");
    // Each sheet is parsed in a frame of its own, which lets the wait view keep moving in between.
    co_await nextFrame();
    const auto palettes = readSheet<Entity_ColorPallete>(*chara, "ColorPallete");
    co_await nextFrame();
    const auto versions = readSheet<ToyVerInfo>(*chara, "ToyVerInfo");
    co_await nextFrame();
    const auto lineCharas = readSheet<Entity_LineCharas>(*chara, "LineCharas");
    co_await nextFrame();
    Log::info("load acc settings");
    const PackagePtr accessories = co_await settingsPackage("accessory/settings");
    if (!accessories) co_return;
    const auto accTypes = readSheet<Entity_AccType2List>(*accessories, "AccType2List");
    if (!charaInfo || !palettes || !versions || !lineCharas || !accTypes)
        co_return stop("99000", "get data failed:settings sheet");
    // Tables that parse can still be refused by init. A co_await may stand inside the try block,
    // but C++ forbids one in the handler, which therefore just stops and returns.
    try {
        CharaManagement::init(*charaInfo, *accTypes, *versions, *lineCharas);
        co_await nextFrame();
        ColorManagement::init(*palettes);
    } catch (const std::exception& error) {
        co_return stop("99000", std::string("settings sheet:") + error.what());
    }
    co_await nextFrame();

    ManagerObject::PutLog("sound manager init");
    co_await sound->loadAssets();
    ManagerObject::PutLog("avatar preload");
    co_await View::AvatarBehaviour::preload();

    std::string opening = system.takeOpeningUrl();
    // An address that came while the app ran rebooted it to here, and brings its code along; each is read once.
    if (opening.empty()) opening = std::exchange(ManagerObject::openUrl, {});
    // The address may carry a user's link code, which is no one else's business: it stays out of the log.
    ManagerObject::PutLog(opening.empty() ? "openurl=" : "openurl=(given)");
    // With no address, or one without a code, the call carries an empty value. Its answer is
    // awaited but not looked at.
    co_await ManagerObject::connect->send(GameCall::create("InitUser", {linkCode(opening)}));

    ManagerObject::PutLog("init completed and move home");
    ManagerObject::view->change("Home", {});
}

Routine<PackagePtr> TitleMain::settingsPackage(std::string key) {
    // Shared with the callback, which can then still write its answer if this routine has already
    // been stopped. The key is taken by value for a like reason: a reference could dangle once the
    // coroutine is suspended.
    auto answered = std::make_shared<PackagePtr>();
    auto call = GameCall::create("GetAssetBundle", {key});
    // The success flag is ignored, because a failure shows as a null package.
    call->add(*this, [answered](bool, const Value& data) { *answered = data.valueOr<PackagePtr>(nullptr); });
    co_await ManagerObject::connect->send(call);
    if (!*answered) stop("99020", "get assetbundle failed:" + key);
    co_return *answered;
}

void TitleMain::OnCompleteLoad() {
    Log::info("OnCompleteLoad");
}

void TitleMain::clickview() {
    ManagerObject::sound->playSe(tapSound);
    // A second tap before the view changes plays the sound again and has no other effect.
    minitFlag = true;
}

void TitleMain::storeMissing() {
    Log::warning("TitleMain:no app store opened the update");
    // The buttons stay, so the person can try the store again or leave.
    if (updateText) updateText->setActive(false);
    if (noStoreText) noStoreText->setActive(true);
}

void TitleMain::clickbutton(const std::string& label) {
    ManagerObject::sound->playSe(tapSound);
    if (label == "no") {
        engine().platform().system.quit();
    } else if (label == "yes") {
        // The store is tried only while the update notice is the current view; the "not opened"
        // text then appears if the platform reports that nothing opened.
        if (mvid == UpdateView &&
            !engine().platform().system.openUrl("market://details?id=" + ManagerObject::app.appId))
            storeMissing();
    } else if (label == "doui") {
        mkiyakuFkag = true;
        startRoutine(removeview(TermsView));
    } else if (label == "reboot") {
        ManagerObject::view->reboot();
    }
}

Routine<> TitleMain::changeview(int vid, Values options) {
    Log::info("viewmanage:change,{},{}", vid, describe(options));
    co_await seconds(viewDelay);
    // Hides all the views before showing one, so a notice added on top goes too. An unknown number
    // leaves the canvas without a view.
    for (const auto& each : views)
        if (each) each->setActive(false);
    if (Node* shown = view(vid)) shown->setActive(true);
    mvid = vid;
}

Routine<> TitleMain::addview(int vid, Values options) {
    Log::info("viewmanage:add,{},{}", vid, describe(options));
    co_await seconds(viewDelay);
    if (Node* shown = view(vid)) {
        // Moved to the end of its siblings to lie over the views that stay up, which is what sets
        // this apart from changeview.
        shown->setAsLastSibling();
        shown->setActive(true);
    }
    mvid = vid;
}

Routine<> TitleMain::removeview(int vid) {
    Log::info("viewmanage:remove,{}", vid);
    co_await seconds(viewDelay);
    if (Node* hidden = view(vid)) hidden->setActive(false);
    mvid = vid;
}

void View2::awake() {
    if (tapstart) tapstart->setActive(false);
}

void View2::start() {
    if (tapstart) tapstart->setActive(true);
    // The version follows the prefix directly: "1.2" is shown as "Version.1.2".
    if (verText) verText->setText("Version." + ManagerObject::app.version);
}

}  // namespace Rux2App::Title
