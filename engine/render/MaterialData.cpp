/*
 * Keeps a material's properties as a flat list of tagged entries, keyed by ids that one
 * process-wide table hands out for names. Setters go through Slot, which finds or makes the entry
 * and settles its kind; getters go through Find and check the kind before reading. The mutex
 * guards the name table alone, so an object's own entries must not be changed while another thread
 * uses them.
 */
#include "engine/render/MaterialData.h"

#include <mutex>
#include <unordered_map>

namespace eng {

namespace {

struct PropertyNames {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

PropertyNames& Names() {
    static PropertyNames n;
    return n;
}

} // namespace

int MaterialData::PropertyToId(std::string_view name) {
    PropertyNames& n = Names();
    std::lock_guard lock(n.mutex);
    auto it = n.ids.find(std::string(name));
    if (it != n.ids.end()) return it->second;
    // An id is the index of its name, so both containers grow together under the lock and names
    // are not removed.
    int id = (int)n.names.size();
    n.names.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

std::string MaterialData::PropertyName(int id) {
    PropertyNames& n = Names();
    std::lock_guard lock(n.mutex);
    if (id < 0 || id >= (int)n.names.size()) return {};
    // The string is copied while the lock is held, because a later emplace_back may move the
    // stored ones.
    return n.names[(size_t)id];
}

int MaterialData::MainTexId() {
    static const int id = PropertyToId("_MainTex");
    return id;
}

int MaterialData::ColorId() {
    static const int id = PropertyToId("_Color");
    return id;
}

int MaterialData::MainTexStId() {
    static const int id = PropertyToId("_MainTex_ST");
    return id;
}

const MaterialData::Entry* MaterialData::Find(int id) const {
    for (const Entry& e : entries)
        if (e.id == id) return &e;
    return nullptr;
}

MaterialData::Entry& MaterialData::Slot(int id, Kind kind) {
    for (Entry& e : entries) {
        if (e.id != id) continue;
        // A change of kind starts from a blank entry, so a name that turns from texture to float
        // also lets go of its texture.
        if (e.kind != kind) e = Entry{id, kind, Vector4(0.0f), nullptr};
        return e;
    }
    entries.push_back(Entry{id, kind, Vector4(0.0f), nullptr});
    // The reference holds only until the list next grows or shrinks, so setters use it at once.
    return entries.back();
}

void MaterialData::SetFloat(int id, float value) { Slot(id, Kind::Float).value = Vector4(value, 0, 0, 0); }

void MaterialData::SetVector(int id, Vector4 value) { Slot(id, Kind::Vector).value = value; }

void MaterialData::SetColor(int id, Color c) { Slot(id, Kind::Color).value = Vector4(c.r, c.g, c.b, c.a); }

void MaterialData::SetTexture(int id, TexturePtr texture) {
    if (!texture) {
        Remove(id);
        return;
    }
    Slot(id, Kind::Texture).texture = std::move(texture);
}

float MaterialData::GetFloat(int id, float fallback) const {
    const Entry* e = Find(id);
    return e && e->kind == Kind::Float ? e->value.x : fallback;
}

Vector4 MaterialData::GetVector(int id, Vector4 fallback) const {
    const Entry* e = Find(id);
    return e && (e->kind == Kind::Vector || e->kind == Kind::Color) ? e->value : fallback;
}

Color MaterialData::GetColor(int id, Color fallback) const {
    const Entry* e = Find(id);
    if (!e || (e->kind != Kind::Vector && e->kind != Kind::Color)) return fallback;
    return {e->value.x, e->value.y, e->value.z, e->value.w};
}

const TexturePtr& MaterialData::GetTexture(int id) const {
    // A shared null lets the getter return a reference even on a miss.
    static const TexturePtr none;
    const Entry* e = Find(id);
    return e && e->kind == Kind::Texture ? e->texture : none;
}

void MaterialData::Remove(int id) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].id == id) {
            // One erase is enough, since Slot keeps ids unique.
            entries.erase(entries.begin() + (ptrdiff_t)i);
            return;
        }
    }
}

} // namespace eng
