#pragma once
// Field markers: the kinds of choice a scene editor would offer for a designer
// field (a level name, a sorting-layer name, an enumeration member, one of a few
// texts). The game has no scene editor, so they carry their arguments and do
// nothing; a marked field says so in a comment beside it ("// LevelAttribute").

#include <cstdint>
#include <initializer_list>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

// The text field holds a level name.
struct LevelAttribute {};

// The text field holds a sorting-layer name.
struct SortingLayerAttribute {};

// The enumeration field is chosen from the members of enumType.
struct EnumDataAttribute {
    std::type_index enumType;
    explicit EnumDataAttribute(const std::type_info& type) : enumType(type) {}
};

// A display label and an order for an enumeration member.
struct EnumLabelAttribute {
    std::string label;
    std::vector<int> order;
    explicit EnumLabelAttribute(std::string l, std::vector<int> o = {}) : label(std::move(l)), order(std::move(o)) {}
};

// The text field is chosen from these texts.
class PopupStringAttribute {
public:
    PopupStringAttribute(std::initializer_list<std::string> texts) : strings(texts) {}
    const std::vector<std::string>& StringDatas() const { return strings; }

private:
    std::vector<std::string> strings;
};

namespace ZEF {

enum class WindowItemType : int32_t {
    NONE = 0, TEXT = 1, INT = 2, LONG = 3, BOOL = 4, DICTIONARY_S_S = 5, TEXTURE2D = 6, UINT = 7,
    XML_TEXT = 8, XML_METADATA_TEXT = 9, XML_METADATA_INT = 10, XML_METADATA_BOOL = 11
};

// One item of an editor window.
struct WindowItem {
    std::string label;
    WindowItemType type = WindowItemType::NONE;
};

} // namespace ZEF

// Holders with no members, kept for the names.
class EditorValues {};
class Vesk {};
