#pragma once

/// The game's switches, as the core sees them.
class IGameSetting {
public:
    virtual bool GetSkipTutorial() const = 0;
    virtual void SetSkipTutorial(bool skip) = 0;

    virtual bool GetDisableInllegalWordsCheck() const = 0;
    virtual void SetDisableInllegalWordsCheck(bool disable) = 0;

    virtual bool GetDynamicSortOrder() const = 0;
    virtual void SetDynamicSortOrder(bool dynamic) = 0;

    /// Assets come from bundles, and scripts from the packaged set.
    virtual bool GetUseReleaseResource() const = 0;
    virtual void SetUseReleaseResource(bool use) = 0;

protected:
    ~IGameSetting() = default;
};
