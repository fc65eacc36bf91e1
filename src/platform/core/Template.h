// Templates: the objects that a scene or prefab builder places for code to clone at run time (a pool's
// effect, a list's row, a reel's symbol). An engine clones such an object by copying it as authored; here
// a clone runs a builder, so a builder that places a template builds it with BuildTemplate, which names
// the builder that made it. Object::Instantiate(template) then runs that builder again: the clone has the
// state the builder authored (not what the template went through since), the template's name with
// "(Clone)", its active flag and its local pose. An object that neither a prefab nor BuildTemplate made
// cannot be cloned (Instantiate logs an error and gives null).
//
//   // in a scene builder
//   SceneObject* row = BuildTemplate("Row", BuildRankingRow, content->transform());
//   row->SetActive(false);                       // hidden, as a template usually is
//   list->_rowTemplate = row;
//   // at run time
//   SceneObject* shown = Object::Instantiate(row, content->transform());
#pragma once

#include <string>

#include "platform/core/Prefab.h"

namespace platform {

class SceneObject;
class Transform;

// Makes an object named `name` under `parent` (a root of the scene being built, or of the active scene,
// when null), runs `build` on it and marks it as built by `build`. Inside a builder the creation hooks
// wait for the outer builder, as for any object it makes; elsewhere they have run when it returns.
SceneObject* BuildTemplate(std::string name, Prefab::Builder build, Transform* parent = nullptr);

}  // namespace platform
