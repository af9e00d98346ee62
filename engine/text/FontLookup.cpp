/*
 * Asks fontconfig for the best match to a family and style, then accepts it only if the names
 * really agree. Calls run one at a time under a function-local mutex and share one configuration.
 */
#include "engine/text/FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <strings.h>

namespace eng::FontLookup {
namespace {

// A pattern can hold several values for one property, such as localised family names, so each
// index is tried until fontconfig reports no more.
bool HasValue(FcPattern* p, const char* object, const std::string& wanted) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(p, object, i, &value) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(value), wanted.c_str()) == 0) return true;
    return false;
}

// One configuration, built on first use and released at exit (the leak checker
// counts what fontconfig keeps otherwise).
struct Config {
    FcConfig* config = FcInitLoadConfigAndFonts();
    ~Config() {
        if (config) FcConfigDestroy(config);
        FcFini();
    }
};

} // namespace

std::optional<std::string> FindFile(const std::string& family, const std::string& style) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    static Config holder;
    FcConfig* config = holder.config;
    if (!config || family.empty()) return std::nullopt;

    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!style.empty()) FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    std::optional<std::string> out;
    if (match && HasValue(match, FC_FAMILY, family) && (style.empty() || HasValue(match, FC_STYLE, style))) {
        FcChar8* file = nullptr;
        // The file string belongs to match, so it is copied into out before match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) out = reinterpret_cast<const char*>(file);
    }
    if (match) FcPatternDestroy(match);
    return out;
}

} // namespace eng::FontLookup
