/*
 * Turns the colliders' current shapes into trigger enter, stay and exit calls. Step finds the
 * overlapping pairs, merges them with the contacts kept from the step before, and queues one event
 * per pair; both lists are sorted by key, so a single walk compares them. Events hold keys rather
 * than pointers, because a callback can reach Remove and shift contacts_ during dispatch, so each
 * event is looked up again before use. toldLo and toldHi record which side was sent an enter, and
 * only such a side is sent an exit.
 */
#include "engine/physics/TriggerContacts.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/ShapeOverlap.h"
#include "engine/scene/GameObject.h"

namespace eng {

void TriggerContacts::Step(const std::vector<Collider*>& colliders, const LayerMatrix& matrix) {
    // A callback that calls Step again stops here; running it would rebuild events_ under the loop
    // below.
    if (stepping_) return;
    stepping_ = true;
    FindPairs(colliders, matrix);
    Merge();
    for (Call call : {Call::Exit, Call::Enter, Call::Stay}) {
        for (const Event& event : events_) {
            if (event.call == call) Dispatch(event);
        }
    }
    stepping_ = false;
}

void TriggerContacts::FindPairs(const std::vector<Collider*>& colliders, const LayerMatrix& matrix) {
    entries_.clear();
    {
        const Transform::StillScope still;
        for (Collider* c : colliders) {
            const WorldShape shape = c->BuildWorldShape();
            if (shape.kind == WorldShape::Kind::None) continue;
            entries_.push_back({c, c->serial_, shape, &c->gameObject(), c->layer(), c->isTrigger});
        }
    }
    // Sweep along x: only neighbours whose x ranges meet are tested.
    order_.resize(entries_.size());
    for (size_t i = 0; i < order_.size(); ++i)
        order_[i] = int(i);
    std::sort(order_.begin(), order_.end(),
              [this](int a, int b) { return entries_[size_t(a)].shape.min.x < entries_[size_t(b)].shape.min.x; });
    pairs_.clear();
    for (size_t i = 0; i < order_.size(); ++i) {
        const Entry& a = entries_[size_t(order_[i])];
        for (size_t j = i + 1; j < order_.size(); ++j) {
            const Entry& b = entries_[size_t(order_[j])];
            // Entries are ordered by left edge, so once one starts past a's right edge, all later
            // ones do too. With a spanning 0 to 2, a neighbour starting at 2 is still tested, and
            // one starting at 2.1 ends the loop.
            if (b.shape.min.x > a.shape.max.x) break;
            if (!a.trigger && !b.trigger) continue;
            if (a.object == b.object || matrix.Ignores(a.layer, b.layer)) continue;
            if (!ShapesOverlap(a.shape, b.shape)) continue;
            // The lower serial is always lo, so a pair keeps the same key whichever collider is
            // further left this step.
            const bool aFirst = a.serial < b.serial;
            const Entry& lo = aFirst ? a : b;
            const Entry& hi = aFirst ? b : a;
            pairs_.push_back({{lo.serial, hi.serial}, lo.collider, hi.collider});
        }
    }
    // The sweep yields pairs in x order, but Merge needs them in key order.
    std::sort(pairs_.begin(), pairs_.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
}

void TriggerContacts::Merge() {
    merged_.clear();
    events_.clear();
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < pairs_.size()) {
        const bool haveOld = i < contacts_.size();
        const bool haveNew = j < pairs_.size();
        // Old contacts {1,2}, {1,5} against new pairs {1,5}, {2,3} give an exit, a stay and an
        // enter.
        if (haveOld && (!haveNew || contacts_[i].key < pairs_[j].key)) {
            Contact& gone = contacts_[i++];
            // An ended contact stays in the list until its event is dispatched, so a Remove before
            // then can still find it and send the exit itself.
            gone.state = State::Exiting;
            events_.push_back({Call::Exit, gone.key});
            merged_.push_back(std::move(gone));
        } else if (haveNew && (!haveOld || pairs_[j].key < contacts_[i].key)) {
            const Pair& pair = pairs_[j++];
            Contact fresh;
            fresh.key = pair.key;
            fresh.lo = pair.lo;
            fresh.hi = pair.hi;
            events_.push_back({Call::Enter, fresh.key});
            merged_.push_back(std::move(fresh));
        } else {
            Contact& kept = contacts_[i++];
            ++j;
            kept.state = State::Touching;
            events_.push_back({Call::Stay, kept.key});
            merged_.push_back(std::move(kept));
        }
    }
    contacts_.swap(merged_);
    merged_.clear();
}

TriggerContacts::Contact* TriggerContacts::Find(const Key& key) {
    auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                               [](const Contact& c, const Key& k) { return c.key < k; });
    return it != contacts_.end() && it->key == key ? &*it : nullptr;
}

void TriggerContacts::Dispatch(const Event& event) {
    Contact* contact = Find(event.key);
    if (!contact) return;  // ended by a removal during an earlier callback
    switch (event.call) {
        case Call::Exit: {
            // Taken out of the list before the callbacks run, so a Remove inside them cannot end
            // this contact a second time.
            const Contact ended = std::move(*contact);
            contacts_.erase(contacts_.begin() + (contact - contacts_.data()));
            SendExit(ended, nullptr);
            return;
        }
        case Call::Enter: {
            if (contact->state != State::Entering) return;
            contact->state = State::Touching;
            // Set before the call: if lo's own callback ends the contact, lo still gets its exit,
            // while hi, not told yet, gets neither call.
            contact->toldLo = true;
            const Ref<Collider> lo = contact->lo, hi = contact->hi;
            if (lo && hi) CallObject(lo->gameObject(), Call::Enter, *hi);
            // The callback may have erased or moved contacts, so the old pointer cannot be used
            // again.
            contact = Find(event.key);
            if (!contact || !lo || !hi) return;
            contact->toldHi = true;
            CallObject(hi->gameObject(), Call::Enter, *lo);
            return;
        }
        case Call::Stay: {
            if (contact->state != State::Touching) return;
            const Ref<Collider> lo = contact->lo, hi = contact->hi;
            if (lo && hi) CallObject(lo->gameObject(), Call::Stay, *hi);
            if (!Find(event.key) || !lo || !hi) return;
            CallObject(hi->gameObject(), Call::Stay, *lo);
            return;
        }
    }
}

void TriggerContacts::Remove(const Collider& collider, bool notify) {
    const uint64_t serial = collider.serial_;
    if (serial == 0) return;
    // Each list sits behind its own pointer, so a nested removal that grows ended_ leaves the
    // reference below valid.
    if (size_t(removeDepth_) >= ended_.size()) ended_.push_back(std::make_unique<std::vector<Contact>>());
    std::vector<Contact>& ended = *ended_[size_t(removeDepth_)];
    ended.clear();
    auto touches = [serial](const Contact& c) { return c.key.lo == serial || c.key.hi == serial; };
    for (Contact& c : contacts_) {
        if (touches(c) && notify && (c.toldLo || c.toldHi)) ended.push_back(c);
    }
    // Erased before any exit is sent, so callbacks and the remaining events no longer find these
    // contacts.
    std::erase_if(contacts_, touches);
    ++removeDepth_;
    for (const Contact& c : ended)
        SendExit(c, &collider);
    --removeDepth_;
    ended.clear();
}

void TriggerContacts::SendExit(const Contact& ended, const Collider* leaving) {
    // The side going away hears of it only when just its collider was switched
    // off; an object being deactivated or destroyed is told nothing more.
    auto skip = [leaving](const Collider* side) {
        // For an exit found by Step, leaving is null, so neither side is skipped.
        return side == leaving && (side->enabled() || side->gameObject().isDestroying());
    };
    if (!ended.lo || !ended.hi) return;
    if (ended.toldLo && !skip(ended.lo.get())) CallObject(ended.lo->gameObject(), Call::Exit, *ended.hi);
    // The first callback may have destroyed either collider, so both are checked again.
    if (!ended.lo || !ended.hi) return;
    if (ended.toldHi && !skip(ended.hi.get())) CallObject(ended.hi->gameObject(), Call::Exit, *ended.lo);
}

void TriggerContacts::CallObject(GameObject& object, Call call, Collider& other) {
    const Ref<GameObject> self(&object);
    const Ref<Collider> partner(&other);
    // Only behaviours whose type overrides the call hear it.
    const uint8_t wanted = call == Call::Enter  ? Component::kTriggerEnter
                           : call == Call::Stay ? Component::kTriggerStay
                                                : Component::kTriggerExit;
    // Behaviours added by a callback wait for the next step.
    const size_t count = object.components().size();
    for (size_t i = 0; i < count; ++i) {
        GameObject* live = self.get();
        // Checked on every pass, since the previous callback may have destroyed the object or the
        // partner, or shortened the component list.
        if (!live || !partner || i >= live->components().size()) return;
        Component* component = live->components()[i].get();
        if (!(component->engineCalls() & wanted)) continue;
        auto* behaviour = static_cast<Behaviour*>(component);
        if (!behaviour->isActiveAndEnabled()) continue;
        switch (call) {
            case Call::Enter:
                behaviour->OnTriggerEnter(*partner);
                break;
            case Call::Stay:
                behaviour->OnTriggerStay(*partner);
                break;
            case Call::Exit:
                behaviour->OnTriggerExit(*partner);
                break;
        }
    }
}

}  // namespace eng
