#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Sdk {

struct WebViewOptions {
    bool toolbarOnTop = false;
    bool wideViewPort = false;
    bool zoom = false;
    bool overviewMode = false;
};

/// A browser over the game, gone when this object is. It calls its handlers on the main thread.
class WebView {
public:
    virtual ~WebView() = default;

    virtual void Load(const std::string& url) = 0;

    /// Links with this scheme are reported to the application instead of followed.
    virtual void AddUrlScheme(const std::string& scheme) = 0;

    /// In place, without a fade.
    virtual void Show(float seconds) = 0;
    virtual void Hide() = 0;

    /// The user asks to close the view; the result says whether that may happen.
    std::function<bool()> onShouldClose;
    std::function<void()> onPageFinished;
};

class WebViews {
public:
    virtual ~WebViews() = default;

    /// None where the device has no web view.
    virtual std::unique_ptr<WebView> Create(const WebViewOptions& options) = 0;
};

} // namespace Sdk
