// The builders of the fish table's pool templates: the path director, a fish of a type, the normal
// bullet and the net effect. The scene keeps them as pool templates under these names; a clone runs its
// builder, so each component refers to its own clone's parts.
#pragma once

#include <string>

namespace platform {
class SceneObject;
}

namespace fish_templates {

// "PathDirector": a timeline player and its DirectorControl.
void BuildPathDirector(platform::SceneObject& root);
// A fish: its FishControl, a capsule collider tagged "Fish" of `length` × `width` world units along x,
// and the notifier that tells it when it is in view.
void BuildFish(platform::SceneObject& root, float length, float width);
// "Bullet_Normal": a bullet with its body, its circle trigger, its picture and its net's area check.
void BuildNormalBullet(platform::SceneObject& root);
// A net effect ("Net01_1" and the seats' own): its picture opens for 0.4 s, then it goes back to its pool.
void BuildNet(platform::SceneObject& root);

}  // namespace fish_templates
