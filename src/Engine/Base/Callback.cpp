/*
 * Builds, edits and compares callback lists. An empty list has no head, a single entry is the head
 * itself, and two or more sit in a Chain with the chained flag set; ListOf keeps that rule. Add
 * and Remove ask GetOwnChain whether the chain may change in place, and otherwise give the list
 * another head, so copies and runs under way keep the entries they started with.
 */
#include "Engine/Base/Callback.h"

#include <algorithm>
#include <vector>

inline namespace Engine {

using Entries = std::vector<Ref<CallbackEntry>>;

/// The head of a list of two or more entries.
struct CallbackList::Chain final : CallbackEntry {
    explicit Chain(Entries entries) : entries(std::move(entries)) {}

    static CallbackList ListOf(Entries entries) {
        if (entries.size() < 2) {
            return entries.empty() ? CallbackList() : CallbackList(entries.front());
        }
        CallbackList list(MakeRef<Chain>(std::move(entries)));
        list.chained = true;
        return list;
    }

    Entries entries;
};

std::span<const Ref<CallbackEntry>> CallbackList::GetChain() const {
    return static_cast<const Chain&>(*head).entries;
}

Entries* CallbackList::GetOwnChain() const {
    // A copy is a snapshot, and a run reads the entries through a span: either needs the chain as
    // it is. The count is read as its last drop on another thread left it.
    if (!chained || head->references.load(std::memory_order_acquire) != 1) {
        return nullptr;
    }
    // A run holds a raw pointer and does not raise the count, so a count of one does not prove
    // that nobody reads the chain.
    for (const Running* run = Running::innermost; run; run = run->outer) {
        if (run->head == head.Get()) {
            return nullptr;
        }
    }
    return &static_cast<Chain&>(*head).entries;
}

bool CallbackList::operator==(const CallbackList& other) const {
    return std::ranges::equal(GetEntries(), other.GetEntries(),
                              [](const auto& a, const auto& b) { return a == b || a->Equals(*b); });
}

std::size_t CallbackList::Hash() const {
    std::size_t hash = 0;
    for (const Ref<CallbackEntry>& entry : GetEntries()) {
        // Order counts, as it does in the comparison: entry hashes 2 and 5 give 2 * 31 + 5 = 67,
        // reversed 157.
        hash = hash * 31 + entry->Hash();
    }
    return hash;
}

void CallbackList::Add(const CallbackList& other) {
    if (!head) {
        *this = other;
        return;
    }
    const auto added = other.GetEntries();
    // Appending a list to itself reads what it writes: that takes a new chain.
    if (Entries* const own = other.head != head ? GetOwnChain() : nullptr) {
        own->insert(own->end(), added.begin(), added.end());
        return;
    }
    const auto own = GetEntries();
    Entries entries;
    entries.reserve(own.size() + added.size());
    entries.insert(entries.end(), own.begin(), own.end());
    entries.insert(entries.end(), added.begin(), added.end());
    *this = Chain::ListOf(std::move(entries));
}

void CallbackList::Remove(const CallbackList& other) {
    const auto TakeOut = [&](Entries& entries) {
        for (const Ref<CallbackEntry>& unwanted : other.GetEntries()) {
            const auto last =
                std::find_if(entries.rbegin(), entries.rend(),
                             [&](const auto& entry) { return entry->Equals(*unwanted); });
            if (last != entries.rend()) {
                // The base of a reverse iterator lies one past its element, so the extra step
                // makes erase hit the match itself. Removing A from A, B, A leaves A, B.
                entries.erase(std::next(last).base());
            }
        }
    };
    // A list taken from itself goes through the copy below, since erasing would shift the entries
    // being walked.
    if (Entries* const own = other.head != head ? GetOwnChain() : nullptr) {
        TakeOut(*own);
        // One remaining entry may not stay a chain: it becomes the head itself, and none gives an
        // empty list.
        if (own->size() < 2) {
            Entries rest = std::move(*own);
            *this = Chain::ListOf(std::move(rest));
        }
        return;
    }
    const auto own = GetEntries();
    Entries entries(own.begin(), own.end());
    TakeOut(entries);
    *this = Chain::ListOf(std::move(entries));
}

CallbackList CallbackList::OwnedBy(const Handle<Object>& owner) const {
    Entries entries;
    bool changed = false;
    for (const Ref<CallbackEntry>& entry : GetEntries()) {
        Ref<CallbackEntry> owned = entry->OwnedBy(owner);
        changed = changed || owned;
        entries.push_back(owned ? std::move(owned) : entry);
    }
    // When no entry needed a twin, the result shares this list's head and costs no new chain.
    return changed ? Chain::ListOf(std::move(entries)) : *this;
}

std::string CallbackList::ToString() const {
    std::string text;
    for (const Ref<CallbackEntry>& entry : GetEntries()) {
        text += (text.empty() ? "" : ", ") + entry->ToString();
    }
    return text;
}

} // namespace Engine
