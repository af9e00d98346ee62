#pragma once
// Shared pieces of the text tests: the shipped fonts setting, a log recorder,
// and readers that turn a layout back into text.

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/Utf8.h"
#include "tests/support/SourceDir.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace eng::test {

inline std::string SourceDir() { return gktest::SourceDir().string(); }

inline std::string FontsSetting() { return SourceDir() + "/content/settings/fonts.json"; }
inline std::string ContentRoot() { return SourceDir() + "/content"; }

// Opening the CJK faces is the slow part of these tests; one library serves them all.
inline FontLibrary& SharedFonts() {
    static FontLibrary* fonts = [] {
        auto* f = new FontLibrary();
        (void)f->LoadSettingsFile(FontsSetting(), ContentRoot());
        return f;
    }();
    return *fonts;
}

class LogRecorder {
public:
    LogRecorder() {
        id = Log::AddListener([this](const LogMessage& m) { messages.push_back(m); });
    }
    ~LogRecorder() { Log::RemoveListener(id); }
    bool Contains(LogType type, const std::string& part) const {
        for (const LogMessage& m : messages)
            if (m.type == type && m.text.find(part) != std::string::npos) return true;
        return false;
    }
    int Count(LogType type) const {
        int n = 0;
        for (const LogMessage& m : messages) n += m.type == type;
        return n;
    }
    std::vector<LogMessage> messages;

private:
    int id = 0;
};

// The characters of a line, without the spaces and "\n" that end it.
inline std::string LineText(const TextLayout& layout, int line) {
    const TextLine& l = layout.lines[(size_t)line];
    std::string s;
    for (int i = l.firstCharacter; i < l.firstCharacter + l.characterCount; ++i)
        Utf8::Append(s, layout.characters[(size_t)i].codepoint);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n')) s.pop_back();
    return s;
}

inline std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> out;
    for (int i = 0; i < (int)layout.lines.size(); ++i) out.push_back(LineText(layout, i));
    return out;
}

inline TextSettings Settings(std::string text, float width = 1000, float height = 1000) {
    TextSettings s;
    s.text = std::move(text);
    s.fontKey = "DejaVuSans";
    s.fontSize = 20;
    s.size = {width, height};
    s.pivot = {0, 0};
    s.alignment = TextAlignment::UpperLeft;
    return s;
}

} // namespace eng::test
