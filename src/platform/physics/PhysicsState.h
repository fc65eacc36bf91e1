// Internal to the physics facility: what one engine holds of it (live colliders and bodies, the contacts
// of the last fixed step) and the fixed step that moves bodies and reports trigger contacts.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider2D.h"

namespace platform {
class Collider2D;
class Rigidbody2D;
}  // namespace platform

namespace platform::detail {

struct PhysicsState {
    PhysicsState();
    static PhysicsState* Find();

    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    void Add(Rigidbody2D* b);
    void Remove(Rigidbody2D* b);

    // One fixed step: bodies move, then contacts are compared with the last step's.
    void FixedStep(float dt);
    // Query order: lowest world z first, then in the order the colliders were enabled.
    static void SortForQuery(std::vector<Collider2D*>& found);

    struct Contact {
        uint64_t key;  // the two colliders' instance ids, lower first
        Ref<Collider2D> a, b;
    };

    std::vector<Collider2D*> colliders;  // live
    std::vector<Rigidbody2D*> bodies;
    std::vector<Contact> contacts;  // sorted by key
    uint64_t sequence = 0;          // counts enables, for a stable order of query results
    Vector2 gravity{0.0f, -9.81f};
    std::optional<Bounds2D> view;  // the visible world of the visibility notifiers; none: all of it

  private:
    template <class T>
    static void AddTo(std::vector<T*>& list, T* item);
    template <class T>
    static void RemoveFrom(std::vector<T*>& list, T* item);
    void FindContacts(std::vector<Contact>& out);
    std::vector<Contact> found_;
};

}  // namespace platform::detail
