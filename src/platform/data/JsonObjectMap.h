// The object type of platform::Json: members in the order they were inserted, each key once. Objects of
// a few members (most records of an answer) are searched by a scan of their keys; larger ones keep a hash
// index beside the members, so that finding or inserting a key costs the same in an object of ten members
// as in one of a million, and decoding an object is linear in its size. The index hashes keys under a key
// of the process (KeyedHash): keys chosen to share a hash would make it walk them all.
//
// It offers what nlohmann's basic_json asks of its object type (find, emplace, erase, at, operator[], ...),
// and iterates as a std::vector of (key, value) pairs, made by the allocator it is given. Keys are not to be changed
// through an iterator: the index would no longer find them (basic_json only gives them out read-only).
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/data/KeyedHash.h"

namespace platform {

template <class K>
concept JsonObjectKey = std::is_convertible_v<const K&, std::string_view>;

template <class Key, class T, class IgnoredLess = std::less<>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class JsonObjectMap {
  public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<Key, T>;
    using Container =
        std::vector<value_type, typename std::allocator_traits<Allocator>::template rebind_alloc<value_type>>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using difference_type = typename Container::difference_type;
    using reference = value_type&;
    using const_reference = const value_type&;
    using key_compare = std::equal_to<>;

    // Up to this many members an object is scanned; beyond it the index is built.
    static constexpr size_type kScanLimit = 8;

    // ---- life cycle ----
    JsonObjectMap() = default;
    template <class It>
    JsonObjectMap(It first, It last) {
        if constexpr (std::is_base_of_v<std::forward_iterator_tag,
                                        typename std::iterator_traits<It>::iterator_category>)
            reserve(static_cast<size_type>(std::distance(first, last)));
        insert(first, last);
    }
    JsonObjectMap(std::initializer_list<value_type> init) : JsonObjectMap(init.begin(), init.end()) {}

    // ---- iteration and size ----
    iterator begin() noexcept { return entries_.begin(); }
    iterator end() noexcept { return entries_.end(); }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }
    const_iterator cbegin() const noexcept { return entries_.cbegin(); }
    const_iterator cend() const noexcept { return entries_.cend(); }
    size_type size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }
    size_type max_size() const noexcept { return std::numeric_limits<uint32_t>::max() - 1; }
    size_type capacity() const noexcept { return entries_.capacity(); }

    void reserve(size_type count) {
        entries_.reserve(count);
        if (count > kScanLimit) ReserveIndex(count);
    }
    void clear() noexcept {
        entries_.clear();
        slots_.clear();
    }
    void swap(JsonObjectMap& other) noexcept {
        entries_.swap(other.entries_);
        slots_.swap(other.slots_);
    }

    // ---- lookup ----
    template <JsonObjectKey K>
    iterator find(const K& key) {
        return begin() + static_cast<difference_type>(IndexOf(std::string_view(key)));
    }
    template <JsonObjectKey K>
    const_iterator find(const K& key) const {
        return begin() + static_cast<difference_type>(IndexOf(std::string_view(key)));
    }
    template <JsonObjectKey K>
    size_type count(const K& key) const {
        return IndexOf(std::string_view(key)) != size() ? 1 : 0;
    }
    template <JsonObjectKey K>
    bool contains(const K& key) const {
        return count(key) != 0;
    }
    template <JsonObjectKey K>
    T& at(const K& key) {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("key not found");
        return it->second;
    }
    template <JsonObjectKey K>
    const T& at(const K& key) const {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("key not found");
        return it->second;
    }
    template <JsonObjectKey K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T()).first->second;
    }
    template <JsonObjectKey K>
    const T& operator[](const K& key) const {
        return at(key);
    }

    // ---- insertion: a key already held keeps its value and its place ----
    template <JsonObjectKey K, class... Args>
    std::pair<iterator, bool> emplace(K&& key, Args&&... args) {
        size_type at = IndexOf(std::string_view(key));
        if (at != size()) return {begin() + static_cast<difference_type>(at), false};
        if (size() >= max_size()) throw std::length_error("JSON object too large");
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        Indexed(size() - 1);
        return {std::prev(end()), true};
    }
    // Appends a key known not to be held yet (the caller has just looked for it).
    template <JsonObjectKey K, class... Args>
    T& EmplaceNew(K&& key, Args&&... args) {
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        Indexed(size() - 1);
        return entries_.back().second;
    }
    // Appends a member unless its key is held already (then null, and nothing is made): a decoder's
    // insertion, which looks the key up and files it with one hash of it.
    template <JsonObjectKey K, class... Args>
    [[gnu::always_inline]] T* EmplaceIfNew(K&& key, Args&&... args) {
        const std::string_view view(key);
        if (slots_.empty()) {
            // Scanned: keys are told apart by their size and first byte before their bytes are compared.
            for (const value_type& entry : entries_) {
                const std::string_view held(entry.first);
                if (held.size() == view.size() && (view.empty() || (held[0] == view[0] && held == view)))
                    return nullptr;
            }
            return &EmplaceNew(std::forward<K>(key), std::forward<Args>(args)...);
        }
        if ((entries_.size() + 1) * 4 > slots_.size() * 3) Grow(slots_.size() * 2);
        const uint32_t hash = KeyHash(view);
        const size_t mask = slots_.size() - 1;
        size_t at = hash & mask;
        for (;; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.entry == kEmptySlot) break;
            if (slot.hash == hash && std::string_view(entries_[slot.entry].first) == view) return nullptr;
        }
        if (size() >= max_size()) throw std::length_error("JSON object too large");
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        slots_[at] = Slot{static_cast<uint32_t>(entries_.size() - 1), hash};
        return &entries_.back().second;
    }
    std::pair<iterator, bool> insert(const value_type& value) { return emplace(value.first, value.second); }
    std::pair<iterator, bool> insert(value_type&& value) {
        return emplace(std::move(value.first), std::move(value.second));
    }
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) emplace(first->first, first->second);
    }

    // ---- removal: later members move up, in order ----
    iterator erase(iterator pos) { return erase(const_iterator(pos), std::next(const_iterator(pos))); }
    iterator erase(const_iterator pos) { return erase(pos, std::next(pos)); }
    iterator erase(const_iterator first, const_iterator last) {
        difference_type at = first - cbegin();
        if (first == last) return begin() + at;
        entries_.erase(first, last);
        RebuildIndex();
        return begin() + at;
    }
    template <JsonObjectKey K>
    size_type erase(const K& key) {
        auto it = find(key);
        if (it == end()) return 0;
        erase(it);
        return 1;
    }

    // ---- comparison: members and their order ----
    friend bool operator==(const JsonObjectMap& a, const JsonObjectMap& b) { return a.entries_ == b.entries_; }
    friend auto operator<=>(const JsonObjectMap& a, const JsonObjectMap& b) { return a.entries_ <=> b.entries_; }

    // The index's hash of a key: keyed per process, so that no sender can choose keys that share one.
    static uint32_t KeyHash(std::string_view key) {
        uint64_t h = KeyedHash(key);
        return static_cast<uint32_t>(h ^ (h >> 32));
    }

    // How many index slots an object of `count` members takes (a power of two, at most three quarters full).
    static size_t SlotsFor(size_type count) {
        size_t slots = 16;
        while (slots * 3 < count * 4) slots *= 2;
        return slots;
    }

  private:
    // An index slot: the member's position (kEmptySlot when free) and its key's hash.
    struct Slot {
        uint32_t entry;
        uint32_t hash;
    };
    static constexpr uint32_t kEmptySlot = std::numeric_limits<uint32_t>::max();

    size_type IndexOf(std::string_view key) const {
        if (slots_.empty()) {
            for (size_type i = 0; i < entries_.size(); ++i)
                if (std::string_view(entries_[i].first) == key) return i;
            return entries_.size();
        }
        uint32_t hash = KeyHash(key);
        size_t mask = slots_.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.entry == kEmptySlot) return entries_.size();
            if (slot.hash == hash && std::string_view(entries_[slot.entry].first) == key) return slot.entry;
        }
    }

    // Files the member at `entry` (just appended) in the index, building or growing it as needed.
    void Indexed(size_type entry) {
        if (slots_.empty()) {
            if (entries_.size() > kScanLimit) RebuildIndex();
            return;
        }
        if (entries_.size() * 4 > slots_.size() * 3) Grow(slots_.size() * 2);
        Place(static_cast<uint32_t>(entry), KeyHash(entries_[entry].first));
    }

    void Place(uint32_t entry, uint32_t hash) {
        size_t mask = slots_.size() - 1;
        size_t at = hash & mask;
        while (slots_[at].entry != kEmptySlot) at = (at + 1) & mask;
        slots_[at] = Slot{entry, hash};
    }

    void ReserveIndex(size_type count) {
        size_t wanted = SlotsFor(count);
        if (wanted > slots_.size()) Grow(wanted);
    }

    // Resizes the index to `slots` slots and files every member again.
    void Grow(size_t slots) {
        auto old = std::move(slots_);
        slots_.assign(slots, Slot{kEmptySlot, 0});
        if (old.empty()) {
            for (size_type i = 0; i < entries_.size(); ++i) Place(static_cast<uint32_t>(i), KeyHash(entries_[i].first));
        } else {  // the members filed before; Indexed files the one just appended
            for (const Slot& slot : old)
                if (slot.entry != kEmptySlot) Place(slot.entry, slot.hash);
        }
    }

    void RebuildIndex() {
        slots_.clear();
        if (entries_.size() <= kScanLimit) return;
        Grow(SlotsFor(entries_.size()));
    }

    Container entries_;
    // Empty while the object is scanned; else a power of two.
    std::vector<Slot, typename std::allocator_traits<Allocator>::template rebind_alloc<Slot>> slots_;
};

}  // namespace platform
