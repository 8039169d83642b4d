/*
 * Holds integers and strings in two maps, where each setter erases the key from the other map, so
 * a key has one type at a time. Also builds repeatable GUIDs from a seeded generator.
 */
#include "MemoryServices.h"

namespace engine {

// A key that holds a string counts as absent here and gives the fallback.
std::int32_t MemoryStore::GetInt(const std::string& key, std::int32_t fallback) {
    auto it = ints_.find(key);
    return it == ints_.end() ? fallback : it->second;
}

std::string MemoryStore::GetString(const std::string& key, const std::string& fallback) {
    auto it = strings_.find(key);
    return it == strings_.end() ? fallback : it->second;
}

void MemoryStore::SetInt(const std::string& key, std::int32_t value) {
    strings_.erase(key);
    ints_[key] = value;
}

void MemoryStore::SetString(const std::string& key, const std::string& value) {
    ints_.erase(key);
    strings_[key] = value;
}

bool MemoryStore::HasKey(const std::string& key) { return ints_.count(key) || strings_.count(key); }

std::vector<KeyValueStore::Entry> MemoryStore::AllEntries() {
    // Merging through a map returns both types in one list sorted by key.
    std::map<std::string, Entry> all;
    for (const auto& [k, v] : ints_) all[k] = {k, v};
    for (const auto& [k, v] : strings_) all[k] = {k, v};
    std::vector<Entry> out;
    for (auto& [k, e] : all) out.push_back(std::move(e));
    return out;
}

Guid SeededRandomSource::NewGuid() {
    Guid g{};
    for (std::size_t i = 0; i < g.size(); i += 4) {
        std::uint32_t r = guids_.Next();
        // Lowest byte first: 0x11223344 is stored as 44 33 22 11.
        for (std::size_t k = 0; k < 4; ++k) g[i + k] = static_cast<std::uint8_t>(r >> (8 * k));
    }
    // Marks the GUID as version 4, and the next line sets the variant bits: 0xAB becomes 0x4B
    // here, and 0xFF becomes 0xBF there.
    g[6] = static_cast<std::uint8_t>((g[6] & 0x0F) | 0x40);
    g[8] = static_cast<std::uint8_t>((g[8] & 0x3F) | 0x80);
    return g;
}

}  // namespace engine
