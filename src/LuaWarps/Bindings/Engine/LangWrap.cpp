/*
 * Publishes the typed lists and the string dictionary that scripts share with C++. One template,
 * PublishList, gives each list type the same searching, removing and sorting functions, so a new
 * element type needs only one more line in Register.
 */
#include "LuaWarps/Bindings/Engine/CoreWraps.h"

#include <algorithm>

namespace {

// A script's predicate or comparison may change the list, or contradict itself. So these work on a
// copy, with algorithms that stay in bounds whatever they are told.

template <class T>
int FindIndex(List<T>& list, Predicate<T> matches) {
    // The index refers to this copy, so it may no longer fit the list if the predicate changed it.
    const std::vector<T> items = list.items;
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class T>
int RemoveAll(List<T>& list, Predicate<T> matches) {
    // The copy replaces the list at the end, so changes the predicate makes to the list are lost.
    // If it throws, the list stays as it was. Removing the even numbers from {1, 2, 3, 4} leaves
    // {1, 3} and returns 2.
    std::vector<T> items = list.items;
    const auto removed = std::erase_if(items, matches);
    list.items = std::move(items);
    return static_cast<int>(removed);
}

template <class T>
void Sort(List<T>& list, Comparison<T> compare) {
    // Only a negative result puts a before b; zero and positive both count as not before.
    const auto isBefore = [&compare](const T& a, const T& b) { return compare(a, b) < 0; };
    std::vector<T> items = list.items;
    // The heap puts the largest item first and sort_heap then yields ascending order: with a - b
    // as comparison, {3, 1, 2} becomes {1, 2, 3}. Equal items may change their relative order.
    std::ranges::make_heap(items, isBefore);
    std::ranges::sort_heap(items, isBefore);
    list.items = std::move(items);
}

template <class T>
int IndexOf(List<T>& list, T item) {
    // No script runs during this search, so it can work on the list itself. An empty list gives
    // -1.
    const auto found = std::find(list.items.begin(), list.items.end(), item);
    return found == list.items.end() ? -1 : static_cast<int>(found - list.items.begin());
}

template <class T>
bool Remove(List<T>& list, T item) {
    const int index = IndexOf(list, std::move(item));
    if (index >= 0) {
        // Removes the first match only: taking 5 from {5, 7, 5} leaves {7, 5}.
        list.items.erase(list.items.begin() + index);
    }
    return index >= 0;
}

/// Adds to what every list has.
template <class T>
void PublishList(Module& module, std::string_view name) {
    // The binder's type depends on T, so member templates need the `template` keyword to parse.
    // ToArray returns by value, so changing the result leaves the list alone.
    module.Class<List<T>>(name)
        .template Constructor<std::vector<T>>(Params("items"), Defaults(nullptr))
        .Function("Contains", Params("item"),
                  [](List<T>& list, T item) { return IndexOf(list, item) >= 0; })
        .template Function<&IndexOf<T>>("IndexOf", Params("item"))
        .template Function<&Remove<T>>("Remove", Params("item"))
        .template Function<&FindIndex<T>>("FindIndex", Params("matches"))
        .template Function<&RemoveAll<T>>("RemoveAll", Params("matches"))
        .template Function<&Sort<T>>("Sort", Params("compare"))
        .Function("Reverse", [](List<T>& list) { std::ranges::reverse(list.items); })
        .Function("ToArray", [](List<T>& list) { return list.items; });
}

} // namespace

void LangWrap::Register(Module& module) {
    // Each element type gets its own Lua name, as List<T> is a separate C++ class for each T.
    PublishList<std::string>(module, "List_string");
    PublishList<int>(module, "List_int");
    PublishList<Vector2>(module, "List_Vector2");
    PublishList<Vector3>(module, "List_Vector3");
    module.Class<Dictionary<std::string, std::string>>("Dictionary_string_string").Constructor<>();
}
