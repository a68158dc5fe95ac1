/*
 * Passes text between SDL's clipboard and std::string, and frees the buffer SDL hands out once its
 * text is copied.
 */
#include "Engine/Input/Clipboard.h"

#include <SDL_clipboard.h>

#include <memory>

inline namespace Engine {

std::string Clipboard::GetText() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace Engine
