/*
 * Keeps the lists of live colliders and bodies, turns overlaps into trigger callbacks once per
 * fixed step, and answers queries and casts from the same collider list. A step first simulates
 * the bodies, then gathers the overlapping pairs, compares them by key with the pairs of the step
 * before, and tells the handlers on both sides. Queries and casts ignore those contacts: they
 * place each listed collider anew, so they see moves made since the last step. With no current
 * engine they come back empty.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsState.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

// ---- engine state ----

namespace detail {

PhysicsState::PhysicsState() {
    // The hook captures this object's address, so the state must stay in place for as long as the
    // engine may run its fixed steps.
    if (Engine* engine = Engine::Current()) engine->AddFixedStepHook([this] { FixedStep(Time::fixedDeltaTime()); });
}

// Null when no engine is current, so callers must check; the functions of Physics2D then fall back
// to a default, an empty result or no action.
PhysicsState* PhysicsState::Find() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Extension<PhysicsState>() : nullptr;
}

template <class T>
void PhysicsState::AddTo(std::vector<T*>& list, T* item) {
    // A slot of 0 or more means the item is already listed, so adding twice has no effect.
    if (item->slot_ >= 0) return;
    item->slot_ = static_cast<int32_t>(list.size());
    list.push_back(item);
}
template <class T>
void PhysicsState::RemoveFrom(std::vector<T*>& list, T* item) {
    // Constant-time removal: the last item takes the freed place and learns its new slot. Removing
    // A from A, B, C leaves C, B with C at slot 0. List order is therefore not the order of
    // adding, which is why query results are sorted afterwards.
    if (item->slot_ < 0) return;
    size_t i = static_cast<size_t>(item->slot_);
    list[i] = list.back();
    list[i]->slot_ = static_cast<int32_t>(i);
    list.pop_back();
    // Must come last: when the item is itself the last in the list, the lines above have just
    // written its old slot back into it.
    item->slot_ = -1;
}

void PhysicsState::Add(Collider2D* c) {
    // Numbered before AddTo fills the slot, and only when not yet listed, so a repeated Add keeps
    // the place the collider has among those at the same z.
    if (c->slot_ < 0) c->enabledAt_ = ++sequence;
    AddTo(colliders, c);
}
void PhysicsState::Remove(Collider2D* c) {
    RemoveFrom(colliders, c);
}
void PhysicsState::Add(Rigidbody2D* b) {
    AddTo(bodies, b);
}
void PhysicsState::Remove(Rigidbody2D* b) {
    RemoveFrom(bodies, b);
}

namespace {
// The smaller id goes into the high half, so a pair has one key whichever way round it is given,
// and sorting by key groups contacts by their lower id. Ids 7 and 3 give the same key as 3 and 7,
// and it sorts before that of 4 and 5.
uint64_t PairKey(const Collider2D* a, const Collider2D* b) {
    auto x = static_cast<uint32_t>(a->GetInstanceID()), y = static_cast<uint32_t>(b->GetInstanceID());
    if (x > y) std::swap(x, y);
    return (static_cast<uint64_t>(x) << 32) | y;
}

bool Live(const Ref<Collider2D>& c) {
    return c && c->isActiveAndEnabled();
}

// The objects that hear a collider's contacts: its own, and its body's when that is another.
template <class Fn>
void Notify(Collider2D* self, Collider2D* other, Fn call) {
    Ref<SceneObject> owners[2] = {self->sceneObject(), nullptr};
    // The second owner stays null when the body sits on the collider's own object, or its handlers
    // would hear the contact twice.
    if (Rigidbody2D* body = self->attachedRigidbody(); body && body->sceneObject() != owners[0].get())
        owners[1] = body->sceneObject();
    Ref<Collider2D> keepOther(other);
    for (auto& owner : owners) {
        SceneObject* o = owner.get();
        if (!o) continue;
        // Targets are gathered before any call, since a callback may add or remove components and
        // upset a walk by index. The references let the loop below skip handlers destroyed
        // meanwhile, and stop once the other collider is gone.
        std::vector<Ref<Component>> targets;
        for (int i = 0; i < o->componentCount(); ++i) {
            Component* c = o->componentAt(i);
            if (dynamic_cast<TriggerHandler2D*>(c)) targets.emplace_back(c);
        }
        for (auto& t : targets) {
            if (!t || !keepOther) continue;
            if (auto* h = dynamic_cast<TriggerHandler2D*>(t.get())) call(*h, keepOther.get());
        }
    }
}
}  // namespace

void PhysicsState::FindContacts(std::vector<Contact>& out) {
    struct Item {
        Collider2D* c;
        Shape2D shape;
        Bounds2D box;
        Rigidbody2D* body;
    };
    std::vector<Item> items;
    items.reserve(colliders.size());
    // Shapes and boxes are computed once per collider here, so all pairs of the step are judged on
    // the same placement.
    for (Collider2D* c : colliders) {
        Shape2D s = c->WorldShape();
        items.push_back({c, s, s.Bounds(), nullptr});
    }
    // Sweep along x: only boxes that overlap in x are looked at closely.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.box.min.x < b.box.min.x; });
    bool bodiesLooked = false;
    for (size_t i = 0; i < items.size(); ++i) {
        // With items sorted by left edge, the first one starting beyond this box's right edge ends
        // the search, as later ones start no further left. Equal edges still count, as in
        // Intersects.
        for (size_t j = i + 1; j < items.size() && items[j].box.min.x <= items[i].box.max.x; ++j) {
            Item& a = items[i];
            Item& b = items[j];
            if (!a.c->isTrigger() && !b.c->isTrigger()) continue;
            if (a.c->sceneObject() == b.c->sceneObject()) continue;
            if (!a.box.Intersects(b.box) || !Overlap(a.shape, b.shape)) continue;
            // Bodies are looked up for all items at once, and only when a first pair really
            // overlaps; a step without overlaps skips that cost.
            if (!bodiesLooked) {
                for (auto& it : items) it.body = it.c->attachedRigidbody();
                bodiesLooked = true;
            }
            if (a.body && a.body == b.body) continue;
            // The collider made first hears of the contact first.
            Collider2D* first = a.c->GetInstanceID() < b.c->GetInstanceID() ? a.c : b.c;
            Collider2D* second = first == a.c ? b.c : a.c;
            out.push_back({PairKey(first, second), Ref<Collider2D>(first), Ref<Collider2D>(second)});
        }
    }
    // The sweep finds pairs in order of position; the merge in FixedStep needs them in order of
    // key.
    std::sort(out.begin(), out.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });
}

void PhysicsState::FixedStep(float dt) {
    // Walking down from the end tolerates a body that removes itself: the one moved into its slot
    // has already been simulated.
    for (size_t i = bodies.size(); i-- > 0;) bodies[i]->Simulate(dt, gravity);
    // With no colliders left, remaining contacts must still go through the comparison so that
    // their exits are told.
    if (colliders.empty() && contacts.empty()) return;

    found_.clear();
    FindContacts(found_);

    // Compare with the last step: new pairs enter, kept pairs stay, missing pairs exit.
    std::vector<Contact> entered, stayed, exited;
    size_t i = 0, j = 0;
    // A merge of two lists sorted by key. With old keys 3, 5 and new keys 3, 7, the pair 3 stays,
    // 5 exits and 7 enters.
    while (i < found_.size() || j < contacts.size()) {
        if (j == contacts.size() || (i < found_.size() && found_[i].key < contacts[j].key)) {
            entered.push_back(found_[i++]);
        } else if (i == found_.size() || contacts[j].key < found_[i].key) {
            exited.push_back(contacts[j++]);
        } else {
            stayed.push_back(found_[i++]);
            ++j;
        }
    }
    // Stored before any callback runs, so this step's pairs are already the basis for the next
    // comparison. The callbacks work from the three local lists, which nothing they do can change.
    contacts.swap(found_);

    for (auto& c : entered) {
        if (!Live(c.a) || !Live(c.b)) continue;
        Notify(c.a.get(), c.b.get(), [](TriggerHandler2D& h, Collider2D* o) { h.OnTriggerEnter2D(o); });
        // Checked again because the first side's handler may have disabled or destroyed either
        // collider.
        if (!Live(c.a) || !Live(c.b)) continue;
        Notify(c.b.get(), c.a.get(), [](TriggerHandler2D& h, Collider2D* o) { h.OnTriggerEnter2D(o); });
    }
    for (auto& c : stayed) {
        if (!Live(c.a) || !Live(c.b)) continue;
        Notify(c.a.get(), c.b.get(), [](TriggerHandler2D& h, Collider2D* o) { h.OnTriggerStay2D(o); });
        if (!Live(c.a) || !Live(c.b)) continue;
        Notify(c.b.get(), c.a.get(), [](TriggerHandler2D& h, Collider2D* o) { h.OnTriggerStay2D(o); });
    }
    // A pair whose collider is gone altogether is dropped without a word: nothing is left to name.
    for (auto& c : exited) {
        // Existence is enough here, unlike for enter and stay: a disabled or deactivated collider
        // is one of the reasons for an exit and must still be told.
        if (!c.a || !c.b) continue;
        Notify(c.a.get(), c.b.get(), [](TriggerHandler2D& h, Collider2D* o) { h.OnTriggerExit2D(o); });
        if (!c.a || !c.b) continue;
        Notify(c.b.get(), c.a.get(), [](TriggerHandler2D& h, Collider2D* o) { h.OnTriggerExit2D(o); });
    }
}

void PhysicsState::SortForQuery(std::vector<Collider2D*>& found) {
    struct Keyed {
        float z;
        uint64_t at;
        Collider2D* c;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(found.size());
    // Each z is read once into the key, and the enable number settles ties, so the result does not
    // depend on the list's shuffled order.
    for (Collider2D* c : found) keyed.push_back({c->transform()->position().z, c->enabledAt_, c});
    std::sort(keyed.begin(), keyed.end(),
              [](const Keyed& a, const Keyed& b) { return a.z < b.z || (a.z == b.z && a.at < b.at); });
    for (size_t i = 0; i < keyed.size(); ++i) found[i] = keyed[i].c;
}

}  // namespace detail

// ---- settings and queries ----

Vector2 Physics2D::gravity() {
    auto* st = detail::PhysicsState::Find();
    return st ? st->gravity : Vector2{0.0f, -9.81f};
}

void Physics2D::setGravity(Vector2 value) {
    if (auto* st = detail::PhysicsState::Find()) st->gravity = value;
}

namespace {
template <class Hit>
std::vector<Collider2D*> Query(Hit hit) {
    // Hits are collected in list order and sorted once at the end, so the first result is the one
    // with the lowest z.
    std::vector<Collider2D*> out;
    auto* st = detail::PhysicsState::Find();
    if (!st) return out;
    for (Collider2D* c : st->colliders)
        if (hit(c->WorldShape())) out.push_back(c);
    detail::PhysicsState::SortForQuery(out);
    return out;
}
}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    return Query([&](const detail::Shape2D& s) { return s.Contains(point); });
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    auto all = OverlapPointAll(point);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius) {
    detail::Shape2D circle;
    circle.kind = detail::Shape2D::Kind::Circle;
    circle.center = center;
    // A negative radius counts as 0.
    circle.radius = radius > 0 ? radius : 0;
    return Query([&](const detail::Shape2D& s) { return detail::Overlap(circle, s); });
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius) {
    auto all = OverlapCircleAll(center, radius);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees) {
    detail::Shape2D box;
    box.kind = detail::Shape2D::Kind::Box;
    box.center = center;
    box.half = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    box.cos = std::cos(angleDegrees * Mathf::Deg2Rad);
    box.sin = std::sin(angleDegrees * Mathf::Deg2Rad);
    return Query([&](const detail::Shape2D& s) { return detail::Overlap(box, s); });
}

std::vector<Collider2D*> Physics2D::OverlapCapsuleAll(Vector2 center, Vector2 size, bool horizontal,
                                                      float angleDegrees) {
    detail::Shape2D capsule;
    capsule.kind = detail::Shape2D::Kind::Capsule;
    capsule.center = center;
    float length = std::fabs(horizontal ? size.x : size.y), width = std::fabs(horizontal ? size.y : size.x);
    capsule.radius = width * 0.5f;
    // The round ends take half the width off each end of the core. A vertical size of {1, 3} gives
    // radius 0.5 and a core half length of 1; {3, 1} would give -1, so it is held at 0 and leaves
    // a circle of radius 1.5.
    capsule.half = {std::max(0.0f, length * 0.5f - capsule.radius), 0};
    // The core lies along the shape's own x axis, so an upright capsule needs a further quarter
    // turn.
    float angle = (angleDegrees + (horizontal ? 0.0f : 90.0f)) * Mathf::Deg2Rad;
    capsule.cos = std::cos(angle);
    capsule.sin = std::sin(angle);
    return Query([&](const detail::Shape2D& s) { return detail::Overlap(capsule, s); });
}

namespace {
// The sweep of `moving` from its centre along the unit `dir` over `distance`: the swept region is
// tested first (a capsule for a circle, the union of the box's end and middle poses bounded by the
// box steps), then each collider met is placed by the first distance at which the moving shape touches
// it (steps of half the shape's size, then halving).
std::vector<RaycastHit2D> Sweep(detail::Shape2D moving, Vector2 dir, float distance, float step) {
    std::vector<RaycastHit2D> out;
    auto* st = detail::PhysicsState::Find();
    if (!st) return out;
    float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    // Written as a negated test so that NaN is caught as well as 0; the shape then stays at its
    // origin. The tests on distance and step work the same way.
    if (!(len > 0))
        dir = {0, 0};
    else
        dir = {dir.x / len, dir.y / len};
    if (!(distance > 0)) distance = 0;
    if (!(step > 0)) step = 0.05f;
    const Vector2 origin = moving.center;
    auto at = [&](float t) {
        detail::Shape2D s = moving;
        s.center = {origin.x + dir.x * t, origin.y + dir.y * t};
        return s;
    };
    std::vector<Collider2D*> found;
    std::vector<float> when;
    for (Collider2D* c : st->colliders) {
        detail::Shape2D shape = c->WorldShape();
        float prev = 0;
        bool hit = false;
        // The start pose is tested first and the last step is cut short to land on the end. A
        // distance of 1 in steps of 0.4 tests 0, 0.4, 0.8 and 1.
        for (float t = 0;; t = std::min(distance, t + step)) {
            if (detail::Overlap(at(t), shape)) {
                float lo = prev, hi = t;
                if (t > 0 && !detail::Overlap(at(lo), shape)) {
                    // Throughout the halving, lo is a distance that is still clear and hi one that
                    // touches, so the reported hi always overlaps. Twenty rounds shrink a gap of
                    // 0.4 to less than a millionth. A hit at the start skips this and reports 0.
                    for (int i = 0; i < 20; ++i) {
                        float mid = (lo + hi) * 0.5f;
                        (detail::Overlap(at(mid), shape) ? hi : lo) = mid;
                    }
                } else {
                    hi = t;
                }
                found.push_back(c);
                when.push_back(hi);
                hit = true;
                break;
            }
            prev = t;
            if (t >= distance) break;
        }
        (void)hit;
    }
    std::vector<size_t> order(found.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorting indices keeps the parallel lists found and when in step; equal distances keep the
    // order in which the colliders were walked.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return when[a] < when[b]; });
    for (size_t i : order) out.push_back({found[i], when[i], {origin.x + dir.x * when[i], origin.y + dir.y * when[i]}});
    return out;
}
}  // namespace

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance) {
    detail::Shape2D circle;
    circle.kind = detail::Shape2D::Kind::Circle;
    circle.center = origin;
    circle.radius = radius > 0 ? radius : 0;
    // The floor of 0.05 keeps the step above zero even for a point. A radius of 0.2 gives steps of
    // 0.1, a radius of 0 steps of 0.025.
    return Sweep(circle, direction, distance, std::max(circle.radius, 0.05f) * 0.5f);
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float angleDegrees, Vector2 direction,
                                                float distance) {
    detail::Shape2D box;
    box.kind = detail::Shape2D::Kind::Box;
    box.center = origin;
    box.half = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    box.cos = std::cos(angleDegrees * Mathf::Deg2Rad);
    box.sin = std::sin(angleDegrees * Mathf::Deg2Rad);
    // The smaller half extent sets the step: a size of {1, 0.4} moves by 0.2 at a time.
    return Sweep(box, direction, distance, std::max(std::min(box.half.x, box.half.y), 0.05f));
}

}  // namespace platform
