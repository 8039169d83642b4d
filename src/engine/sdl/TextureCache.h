#pragma once

#include <SDL.h>

#include <cstdint>
#include <iterator>
#include <map>

namespace engine::sdl {

// Textures made for the frame, kept while they are being drawn and dropped
// once they have gone unused for a number of drawn frames.
template <class Key>
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
        bool opaque = false;  // every pixel fully covered
    };

    explicit TextureCache(std::uint64_t keepFor) : keepFor_(keepFor) {}
    ~TextureCache() { Clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The entry for `key`, marked as used in this frame; null if there is none.
    const Entry* Find(const Key& key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        it->second.lastUsed = frame_;
        return &it->second;
    }
    // Takes ownership of `texture`.
    const Entry* Store(const Key& key, SDL_Texture* texture, int width, int height, bool opaque = false) {
        Entry& entry = entries_[key];
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry = {texture, width, height, frame_, opaque};
        return &entry;
    }
    // Entries from `from` up to (not including) `to`, in key order.
    template <class Visit>
    void ForRange(const Key& from, const Key& to, Visit visit) {
        for (auto it = entries_.lower_bound(from); it != entries_.end() && it->first < to; ++it) visit(it->second);
    }
    // Marks the entries from `from` up to (not including) `to` of the given size as used in this frame.
    void KeepRange(const Key& from, const Key& to, int width, int height) {
        ForRange(from, to, [&](Entry& entry) {
            if (entry.width == width && entry.height == height) entry.lastUsed = frame_;
        });
    }
    // Ends a drawn frame: forgets what has not been used for a while.
    void EndFrame() {
        DropUnusedSince(frame_, keepFor_);
        ++frame_;
    }
    // Forgets what the last ended frame did not use.
    void DropUnused() {
        if (frame_ > 0) DropUnusedSince(frame_ - 1, 0);
    }
    void Clear() {
        for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
        entries_.clear();
    }
    std::size_t Size() const { return entries_.size(); }

private:
    // Forgets what has gone unused for more than `frames` frames before frame `now`.
    void DropUnusedSince(std::uint64_t now, std::uint64_t frames) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (now - it->second.lastUsed > frames) {
                SDL_DestroyTexture(it->second.texture);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::map<Key, Entry> entries_;
    std::uint64_t keepFor_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
