/*
 * Answers questions about sorting layers from one cached table, read from a JSON settings file.
 * Lookups go through Current, which rebuilds the table when it is not loaded or the content root
 * has changed. Parse works in two passes: the first collects names and requested ids, the second
 * gives out free ids, and values follow from the final order. References into the table last only
 * until the next rebuild, so callers should keep ids or copies.
 */
#include "engine/render/SortingLayer.h"

#include "engine/core/Log.h"
#include "engine/reflect/Json.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <set>

namespace eng {
namespace {

constexpr const char* kFile = "settings/sorting-layers.json";

struct Table {
    std::string root;  // content root the table was read for
    bool loaded = false;
    std::vector<SortingLayer::Entry> layers;
};

Table& T() {
    static Table t;
    return t;
}

std::vector<SortingLayer::Entry> Defaults() { return {{"Default", 0, 0}}; }

// A fault in the document's structure discards the whole file, while a fault in one entry costs
// only that entry or its id.
std::vector<SortingLayer::Entry> Parse(const std::string& text) {
    auto fail = [](const std::string& why) {
        Log::Warning(std::string("Sorting layers (") + kFile + "): " + why + "; using \"Default\" alone");
        return Defaults();
    };
    Result<Json> doc = Json::Parse(text);
    if (!doc) return fail(doc.Error());
    const Json* list = doc->Find("layers");
    if (!list || !list->IsArray()) return fail("needs a \"layers\" list");

    struct Item {
        std::string name;
        int id = -1;
    };
    std::vector<Item> items;
    std::set<std::string> names;
    // 0 is taken from the start, so no other layer can claim the id of "Default", even when listed
    // before it.
    std::set<int> ids{0};
    for (size_t i = 0; i < list->Size(); ++i) {
        const Json& e = (*list)[i];
        Item it;
        if (e.IsString()) it.name = e.AsString();
        else if (e.IsObject()) {
            it.name = e["name"].AsString();
            if (const Json* id = e.Find("id"); id && id->IsNumber()) it.id = (int)id->AsInt();
        }
        if (it.name.empty()) {
            Log::Warning(std::string("Sorting layers (") + kFile + "): entry " + std::to_string(i) + " has no name; skipped");
            continue;
        }
        if (!names.insert(it.name).second) {
            Log::Warning(std::string("Sorting layers (") + kFile + "): \"" + it.name + "\" listed twice; the first counts");
            continue;
        }
        // "Default" gets id 0 whatever the file asks for. Among the others the first claim to an
        // id wins, and a later one goes back to -1, which means "assign one below".
        if (it.name == "Default") it.id = 0;
        else if (it.id == 0 || (it.id > 0 && ids.count(it.id))) {
            Log::Warning(std::string("Sorting layers (") + kFile + "): id " + std::to_string(it.id) + " of \"" + it.name +
                         "\" is taken; it gets a free one");
            it.id = -1;
        }
        if (it.id > 0) ids.insert(it.id);
        items.push_back(it);
    }
    if (!names.count("Default")) items.insert(items.begin(), Item{"Default", 0});

    std::vector<SortingLayer::Entry> out;
    int next = 1;
    for (size_t i = 0; i < items.size(); ++i) {
        Item& it = items[i];
        if (it.id < 0) {
            // Requested ids are all known by now, so a free one cannot collide with a later entry.
            // For "A", "B", C with id 2 and "D", "Default" is inserted at position 0: A gets 1, B
            // finds 2 taken and gets 3, and D gets 4.
            next = std::max(next, (int)i);
            while (ids.count(next)) ++next;
            it.id = next;
            ids.insert(next);
        }
        out.push_back({it.name, it.id, 0});
    }
    // The search succeeds because "Default" was inserted if the file left it out. With it second
    // of three, the values become -1, 0 and 1.
    const auto def = std::find_if(out.begin(), out.end(), [](const auto& e) { return e.name == "Default"; });
    const int base = (int)(def - out.begin());
    for (size_t i = 0; i < out.size(); ++i) out[i].value = (int)i - base;
    return out;
}

const std::vector<SortingLayer::Entry>& Current() {
    Table& t = T();
    const World* w = World::Current();
    const std::string root = w ? w->Config().contentRoot : std::string("content");
    if (!t.loaded || t.root != root) {
        t.root = root;
        // Set before the file is read, so a missing or unreadable one leaves the defaults in place
        // and is not tried again on each lookup.
        t.loaded = true;
        t.layers = Defaults();
        if (w && Resources::FileExists(kFile)) {
            Result<std::string> text = Resources::ReadFile(kFile);
            if (text) t.layers = Parse(*text);
        }
    }
    return t.layers;
}

const SortingLayer::Entry* ByName(std::string_view name) {
    for (const auto& e : Current())
        if (e.name == name) return &e;
    return nullptr;
}

const SortingLayer::Entry* ById(int id) {
    for (const auto& e : Current())
        if (e.id == id) return &e;
    return nullptr;
}

} // namespace

const std::vector<SortingLayer::Entry>& SortingLayer::Layers() { return Current(); }

int SortingLayer::NameToID(std::string_view name) {
    const Entry* e = ByName(name);
    return e ? e->id : -1;
}

std::string SortingLayer::IDToName(int id) {
    const Entry* e = ById(id);
    return e ? e->name : std::string();
}

bool SortingLayer::IsValid(int id) { return ById(id) != nullptr; }

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const Entry* e = ByName(name);
    return e ? e->value : 0;
}

int SortingLayer::GetLayerValueFromID(int id) {
    const Entry* e = ById(id);
    return e ? e->value : 0;
}

// Only clears the flag; the file is read at the next lookup.
void SortingLayer::Reload() { T().loaded = false; }

} // namespace eng
