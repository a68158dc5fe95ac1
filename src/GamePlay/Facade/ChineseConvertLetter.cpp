/*
 * Turns text into pinyin initials by converting each UTF-16 unit to code page 936 with iconv and
 * looking up two-byte results in a table of code ranges. GetSpellCode opens one converter for the
 * whole text and closes it on every way out; the helpers only borrow it.
 */
#include "GamePlay/Facade/ChineseConvertLetter.h"

#include "Engine/Base/ScopeExit.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"

#include <iconv.h>

#include <algorithm>

namespace {

// GB2312 orders its first-level characters by pinyin, so each initial has one range of codes.
constexpr std::string_view initials = "ABCDEFGHJKLMNOPQRSTWXYZ";
// Each entry is the first code of the initial at the same index. They must ascend, as the binary
// search relies on it.
constexpr int firstCodes[] = {45217, 45253, 45761, 46318, 46826, 47010, 47297, 47614,
                              48119, 49062, 49324, 49896, 50371, 50614, 50622, 50906,
                              51387, 51446, 52218, 52698, 52980, 53689, 54481};
constexpr int lastCode = 55289;
static_assert(std::size(firstCodes) == initials.size());

std::string EncodeInCodePage(iconv_t converter, std::string character) {
    char bytes[2];
    char* in = character.data();
    char* out = bytes;
    std::size_t inLeft = character.size();
    std::size_t outLeft = sizeof bytes;
    iconv(converter, &in, &inLeft, &out, &outLeft);
    // Nothing written means that the character has no form in the code page.
    return out == bytes ? "?" : std::string(bytes, out);
}

std::string GetCode(iconv_t converter, char16_t unit) {
    const std::string character = Utf::ToUtf8(std::u16string_view(&unit, 1));
    const std::string bytes = EncodeInCodePage(converter, character);
    if (bytes.size() == 1) {
        return bytes == "?" ? bytes : Strings::ToUpper(character);
    }
    const int code =
        static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]);
    if (code < firstCodes[0] || code > lastCode) {
        return "?";
    }
    // The bytes C4 E3 make 50403; the first greater entry has index 13, so index 12 gives N. The
    // range check above keeps the index from falling below 0.
    return {initials[std::ranges::upper_bound(firstCodes, code) - firstCodes - 1]};
}

} // namespace

Ref<ChineseConvertLetter> ChineseConvertLetter::GetInstance() {
    static const Ref<ChineseConvertLetter> instance = MakeRef<ChineseConvertLetter>();
    return instance;
}

std::string ChineseConvertLetter::GetSpellCode(std::string_view text) {
    const iconv_t converter = iconv_open("CP936", "UTF-8");
    if (reinterpret_cast<std::intptr_t>(converter) == -1) {
        throw std::runtime_error("This system cannot convert to code page 936");
    }
    const ScopeExit close([converter] { iconv_close(converter); });

    std::string code;
    for (const char16_t unit : Utf::ToUtf16(text)) {
        code += GetCode(converter, unit);
    }
    return code;
}
