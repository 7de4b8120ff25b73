#include "platform/desktop/web_views.h"

#include <QGuiApplication>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "engine/core/log.h"

namespace engine {
namespace {

// Pages speak to the app through the console, in lines that start with this mark. The bridge keeps its own copy of
// the console's function, so a page that replaces console.info cannot silence it.
const QString bridgeMark = QStringLiteral("\u0001nuvlet:");

QString bridgeScript() {
    return QStringLiteral(R"((function () {
    if (window.nuvlet) return;
    const info = console.info.bind(console);
    Object.defineProperty(window, "nuvlet", {
        value: Object.freeze({ post: function (text) { info("%1" + String(text)); } }),
    });
})();)")
        .arg(bridgeMark);
}

class BridgePage final : public QWebEnginePage {
public:
    BridgePage(QWebEngineProfile* profile, std::function<void(const std::string&)> message)
        : QWebEnginePage(profile), message_(std::move(message)) {}

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& text, int, const QString&) override {
        if (text.startsWith(bridgeMark) && message_) message_(text.mid(bridgeMark.size()).toStdString());
    }

private:
    std::function<void(const std::string&)> message_;
};

}  // namespace

/// One page over the game.
class QtWebView final : public WebView {
public:
    QtWebView(QtWebViews& owner, Events events);
    ~QtWebView() override;
    void load(const std::string& url) override;
    void evaluate(const std::string& script) override;
    void setMargins(int left, int top, int right, int bottom) override;
    void setVisible(bool visible) override;
    bool visible() const override { return visible_; }
    void place();

private:
    QtWebViews& owner_;
    Events events_;
    // The view shows the page but does not own it; it goes first.
    std::unique_ptr<BridgePage> page_;
    std::unique_ptr<QWebEngineView> view_;
    int margins_[4] = {0, 0, 0, 0};
    bool visible_ = false;
};

QtWebView::QtWebView(QtWebViews& owner, Events events)
    : owner_(owner),
      events_(std::move(events)),
      page_(std::make_unique<BridgePage>(owner.profile_.get(),
                                         [this](const std::string& text) {
                                             if (events_.message) events_.message(text);
                                         })),
      view_(std::make_unique<QWebEngineView>(&owner.window_)) {
    // Still the game's child, so that it goes with the game and stays above it. The keys stay with the game until
    // the page is tapped, as they would for a page within the game's window.
    if (owner.ownWindows_) {
        view_->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        view_->setAttribute(Qt::WA_ShowWithoutActivating);
        // A name of its own, so that whatever looks for the game's window by its title finds that one alone.
        view_->setWindowTitle("Nuvlet page");
    }
    view_->setPage(page_.get());
    QObject::connect(page_.get(), &QWebEnginePage::loadingChanged, view_.get(),
                     [this](const QWebEngineLoadingInfo& info) {
                         const std::string url = info.url().toString().toStdString();
                         switch (info.status()) {
                             case QWebEngineLoadingInfo::LoadStartedStatus:
                                 if (events_.started) events_.started(url);
                                 break;
                             case QWebEngineLoadingInfo::LoadSucceededStatus:
                                 if (events_.loaded) events_.loaded(url);
                                 break;
                             case QWebEngineLoadingInfo::LoadStoppedStatus:
                             case QWebEngineLoadingInfo::LoadFailedStatus:
                                 if (events_.failed) {
                                     events_.failed(info.errorString().isEmpty() ? "the page stopped loading"
                                                                                 : info.errorString().toStdString());
                                 }
                                 break;
                         }
                     });
    view_->hide();
    owner_.views_.push_back(this);
    place();
}

QtWebView::~QtWebView() {
    std::erase(owner_.views_, this);
}

void QtWebView::load(const std::string& url) {
    view_->load(QUrl(QString::fromStdString(url)));
}

void QtWebView::evaluate(const std::string& script) {
    page_->runJavaScript(QString::fromStdString(script));
}

void QtWebView::setMargins(int left, int top, int right, int bottom) {
    margins_[0] = left, margins_[1] = top, margins_[2] = right, margins_[3] = bottom;
    place();
}

void QtWebView::setVisible(bool visible) {
    visible_ = visible;
    // The keys go back to the game, not to whatever window lies behind.
    const bool focused = !visible && view_->isActiveWindow();
    view_->setVisible(visible);
    if (visible) view_->raise();
    if (focused && owner_.ownWindows_) owner_.window_.activateWindow();
}

void QtWebView::place() {
    // The margins come in the window's pixels; widgets are placed in logical pixels.
    const float ratio = owner_.pixelRatio_;
    const QSize size = owner_.window_.size();
    const int left = int(margins_[0] / ratio), top = int(margins_[1] / ratio);
    const int right = int(margins_[2] / ratio), bottom = int(margins_[3] / ratio);
    const QPoint corner = owner_.ownWindows_ ? owner_.window_.mapToGlobal(QPoint(left, top)) : QPoint(left, top);
    view_->setGeometry(corner.x(), corner.y(), std::max(0, size.width() - left - right),
                       std::max(0, size.height() - top - bottom));
}

QtWebViews::QtWebViews(QWidget& window)
    : window_(window), ownWindows_(!QGuiApplication::platformName().startsWith("wayland")) {}

QtWebViews::~QtWebViews() = default;

std::unique_ptr<WebView> QtWebViews::create(WebView::Events events) {
    if (!profile_) {
        // A profile without a storage name is off the record: no cookies, cache or history outlive the run.
        profile_ = std::make_unique<QWebEngineProfile>();
        profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        QWebEngineScript bridge;
        bridge.setName("nuvlet bridge");
        bridge.setSourceCode(bridgeScript());
        bridge.setInjectionPoint(QWebEngineScript::DocumentCreation);
        bridge.setWorldId(QWebEngineScript::MainWorld);
        bridge.setRunsOnSubFrames(false);
        profile_->scripts()->insert(bridge);
        Log::info("Web view: the browser engine starts");
    }
    return std::make_unique<QtWebView>(*this, std::move(events));
}

void QtWebViews::layout() {
    for (QtWebView* view : views_) view->place();
}

void QtWebViews::setPixelRatio(float ratio) {
    pixelRatio_ = ratio > 0 ? ratio : 1;
    layout();
}

}  // namespace engine
