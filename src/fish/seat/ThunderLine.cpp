#include "fish/seat/ThunderLine.h"

#include "platform/anim/LineRenderer.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void ThunderLine::Awake() {
    if (!_lineRenderer) _lineRenderer = platform::Ref<platform::LineRenderer>(GetComponent<platform::LineRenderer>());
}

void ThunderLine::Update() {
    if (platform::Time::timeScale() != 0) DrawLine();
}

void ThunderLine::DrawLine() {
    _linePosList.clear();
    const platform::Vector3 up{0, 1, 0};
    platform::Vector3 end = EndPostion ? EndPostion->position() + up * yOffset : platform::Vector3{};
    platform::Vector3 start = StartPosition ? StartPosition->position() + up * yOffset : platform::Vector3{};
    CollectLinPos(start, end, displacement);
    _linePosList.push_back(end);
    if (_lineRenderer) _lineRenderer->SetPositions(_linePosList);
}

void ThunderLine::CollectLinPos(platform::Vector3 start, platform::Vector3 end, float displace) {
    // The halving ends: the displacement falls below the detail after a bounded number of splits, and a
    // detail of 0 or less (which would never end) keeps the line straight.
    if (displace < detail || detail <= 0) {
        _linePosList.push_back(start);
        return;
    }
    platform::Vector3 mid = (start + end) * 0.5f;
    mid.x += (platform::Random::value() - 0.5f) * displace;
    mid.y += (platform::Random::value() - 0.5f) * displace;
    mid.z += (platform::Random::value() - 0.5f) * displace;
    displace /= 2;
    CollectLinPos(start, mid, displace);
    CollectLinPos(mid, end, displace);
}
