#pragma once
// Event<Args...>: a multicast notification, invoked synchronously in subscription order.
//
// Contract
// - Add(object, &Type::Method) subscribes a member function; Remove(object, &Type::Method) undoes the
//   latest subscription of that same pair. RemoveAll(object) drops every subscription of one object.
// - Add(callable) subscribes a function object and returns a token; Remove(token) undoes it.
// - Invoke works on the list as it stood when Invoke began: a handler added during an Invoke is first
//   called by the next Invoke, and a handler removed during an Invoke is still called by this one if
//   it had not been reached yet. So handlers may subscribe and unsubscribe freely, themselves included.
// - Invoking with no subscribers does nothing.
// Main thread only. Not copyable: subscribers hold on to the event they joined.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class T>
    void Add(T* object, void (T::*method)(Args...)) {
        Entry entry;
        entry.Token = NextToken();
        entry.Object = object;
        entry.Method = MethodKey::Of(method);
        entry.Call = [object, method](Args... args) { (object->*method)(args...); };
        Modify([&](List& list) { list.push_back(std::move(entry)); });
    }

    template <class T>
    void Remove(T* object, void (T::*method)(Args...)) {
        const MethodKey key = MethodKey::Of(method);
        Modify([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (it->Object == object && it->Method == key) {
                    list.erase(std::next(it).base());
                    return;
                }
            }
        });
    }

    template <class F>
    EventToken Add(F&& callable) {
        Entry entry;
        entry.Token = NextToken();
        entry.Call = std::function<void(Args...)>(std::forward<F>(callable));
        const EventToken token = entry.Token;
        Modify([&](List& list) { list.push_back(std::move(entry)); });
        return token;
    }

    void Remove(EventToken token) {
        Modify([&](List& list) {
            std::erase_if(list, [token](const Entry& e) { return e.Token == token; });
        });
    }

    void RemoveAll(const void* object) {
        Modify([&](List& list) {
            std::erase_if(list, [object](const Entry& e) { return e.Object == object; });
        });
    }

    void Clear() { _list.reset(); }

    bool HasSubscribers() const { return _list && !_list->empty(); }
    std::size_t SubscriberCount() const { return _list ? _list->size() : 0; }

    void Invoke(Args... args) const {
        if (!HasSubscribers()) {
            return;
        }
        std::shared_ptr<const List> snapshot = _list;  // keeps this list alive while handlers edit
        for (const Entry& entry : *snapshot) {
            entry.Call(args...);
        }
    }

private:
    // A member pointer's bytes, so that Remove can find the pair that Add stored.
    struct MethodKey {
        unsigned char Bytes[2 * sizeof(void*)] = {};
        template <class M>
        static MethodKey Of(M method) {
            static_assert(sizeof(M) <= sizeof(Bytes));
            MethodKey key;
            std::memcpy(key.Bytes, &method, sizeof(M));
            return key;
        }
        bool operator==(const MethodKey& other) const {
            return std::memcmp(Bytes, other.Bytes, sizeof(Bytes)) == 0;
        }
    };

    struct Entry {
        EventToken Token = 0;
        const void* Object = nullptr;
        MethodKey Method;
        std::function<void(Args...)> Call;
    };
    using List = std::vector<Entry>;

    // Copy on write: an Invoke in progress keeps reading the list it started with.
    template <class Edit>
    void Modify(Edit&& edit) {
        auto next = _list ? std::make_shared<List>(*_list) : std::make_shared<List>();
        edit(*next);
        _list = std::move(next);
    }

    static EventToken NextToken() {
        static EventToken next = 0;
        return ++next;
    }

    std::shared_ptr<const List> _list;
};

}  // namespace engine
