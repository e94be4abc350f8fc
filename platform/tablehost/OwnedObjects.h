// OwnedObjects: the objects a window creates for itself at set-up (its child
// widgets, images and fonts), released together, newest first, when the window
// goes. Nothing is released before that: a window keeps what it made for as long
// as it lives.
#pragma once

#include <vector>

class OwnedObjects {
public:
    OwnedObjects() = default;
    ~OwnedObjects();
    OwnedObjects(const OwnedObjects&) = delete;
    OwnedObjects& operator=(const OwnedObjects&) = delete;

    // Takes object (made with new) and returns it; null is returned as it is.
    template <class T>
    T* Add(T* object)
    {
        if (object != nullptr)
            m_items.push_back(Item{object, [](void* p) { delete static_cast<T*>(p); }});
        return object;
    }

    // Deletes every object taken, the last taken first.
    void Release();

    bool Empty() const { return m_items.empty(); }

private:
    struct Item {
        void* object;
        void (*destroy)(void*);
    };
    std::vector<Item> m_items;
};
