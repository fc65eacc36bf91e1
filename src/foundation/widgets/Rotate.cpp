/*
 * Scales the speeds by frame time, so the spin ignores frame rate.
 */
#include "foundation/widgets/Rotate.h"

#include "platform/core/Math.h"
#include "platform/core/Time.h"

using platform::Vector3;

void Rotate::Awake() {
    tr = transform();
}

void Rotate::Update() {
    if (tr) tr->Rotate(Vector3{speedX, speedY, speedZ} * platform::Time::deltaTime());
}
