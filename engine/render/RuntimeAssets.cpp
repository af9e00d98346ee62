/*
 * Hands out numbered string keys for live shared assets and turns them back into pointers. One
 * static table maps addresses to ids and ids to weak pointers, so a key does not keep its asset
 * alive. KeyOf fills the table and sweeps it as it grows, while Find only reads it and checks the
 * type before locking.
 */
#include "engine/render/RuntimeAssets.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace eng::RuntimeAssets {
namespace {

constexpr std::string_view kPrefix = "runtime:";

struct Held {
    std::type_index type = std::type_index(typeid(void));
    std::weak_ptr<const void> asset;
};

struct Table {
    std::unordered_map<const void*, uint64_t> ids;
    std::unordered_map<uint64_t, Held> assets;
    uint64_t next = 1;
    size_t pruneAt = 64;
};

Table& T() {
    static Table t;
    return t;
}

// The passes must run in this order: the second drops addresses whose id the first has erased. The
// next limit is twice the survivors but at least 64, so 50 live assets give 100 and 10 give 64.
void Prune(Table& t) {
    for (auto it = t.assets.begin(); it != t.assets.end();) {
        if (it->second.asset.expired()) it = t.assets.erase(it);
        else ++it;
    }
    for (auto it = t.ids.begin(); it != t.ids.end();) {
        if (!t.assets.count(it->second)) it = t.ids.erase(it);
        else ++it;
    }
    t.pruneAt = std::max<size_t>(64, t.assets.size() * 2);
}

} // namespace

std::string KeyOf(std::type_index type, const std::shared_ptr<const void>& asset) {
    if (!asset) return {};
    Table& t = T();
    auto it = t.ids.find(asset.get());
    // an address may be reused by a later asset: trust the id only while its asset lives
    if (it != t.ids.end()) {
        auto a = t.assets.find(it->second);
        if (a != t.assets.end() && a->second.type == type && a->second.asset.lock() == asset) return std::string(kPrefix) + std::to_string(it->second);
    }
    if (t.assets.size() >= t.pruneAt) Prune(t);
    const uint64_t id = t.next++;
    t.ids[asset.get()] = id;
    t.assets[id] = Held{type, asset};
    return std::string(kPrefix) + std::to_string(id);
}

std::shared_ptr<const void> Find(std::type_index type, std::string_view key) {
    if (!IsRuntimeKey(key)) return nullptr;
    // strtoull needs a terminated string, which a string_view does not promise. Checking end
    // afterwards rejects trailing text such as "runtime:12x".
    const std::string digits(key.substr(kPrefix.size()));
    char* end = nullptr;
    const uint64_t id = std::strtoull(digits.c_str(), &end, 10);
    if (digits.empty() || *end != '\0') return nullptr;
    auto it = T().assets.find(id);
    if (it == T().assets.end() || it->second.type != type) return nullptr;
    return it->second.asset.lock();
}

bool IsRuntimeKey(std::string_view key) { return key.substr(0, kPrefix.size()) == kPrefix; }

} // namespace eng::RuntimeAssets
