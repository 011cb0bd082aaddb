/*
 * Tracks the loader's position in a file for error messages and holds references until the tree
 * they point into exists. DeferRef queues a path with its resolver, and ResolveRefs later finds
 * each target and runs the resolver. Problems leave as a LoadError that begins with the location.
 */
#include "engine/scene/ReadContext.h"

#include "engine/scene/GameObject.h"

namespace eng {

void ReadContext::PushObject(const std::string& name) {
    // Pushed before the depth check, so the message names the object that went too deep.
    objectPath_.push_back(name);
    if (objectPath_.size() > kMaxObjectDepth)
        Fail("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
}

void ReadContext::DeferRef(std::string path, Resolver resolver) {
    // The location is stored as text now, because the object and field stacks will have moved on
    // by the time the reference is resolved.
    pending_.push_back({std::move(path), std::move(resolver), currentObject, Where()});
}

std::string ReadContext::Where() const {
    std::string where = file_;
    if (!objectPath_.empty()) {
        std::string path;
        for (const auto& part : objectPath_)
            path += (path.empty() ? "" : "/") + part;
        where += ": object '" + path + "'";
    }
    if (!component_.empty()) where += ", component " + component_;
    if (!fields_.empty()) {
        std::string field;
        for (const auto& part : fields_)
            field += (field.empty() ? "" : ".") + part;
        where += ", field '" + field + "'";
    }
    return where;
}

void ReadContext::Fail(const std::string& what) const {
    throw LoadError(Where() + ": " + what);
}

// "/Room/Door" picks the file root named "Room", then looks up "Door" below it; "/Room" is the
// root itself. Other paths start from the object that was current when the reference was deferred.
// If roots share a name, the last one is used.
void ReadContext::ResolveRefs(std::vector<GameObject*> fileRoots) {
    for (auto& p : pending_) {
        GameObject* target = nullptr;
        if (!p.path.empty() && p.path[0] == '/') {
            const std::string rest = p.path.substr(1);
            const size_t slash = rest.find('/');
            const std::string rootName = rest.substr(0, slash);
            for (GameObject* root : fileRoots) {
                if (root->name == rootName) target = root;
            }
            if (target && slash != std::string::npos) target = target->FindPath(rest.substr(slash + 1));
        } else if (p.from) {
            target = p.from->FindPath(p.path);
        }
        if (!target) throw LoadError(p.where + ": dangling reference \"" + p.path + "\"");
        const std::string problem = p.resolver(*target);
        if (!problem.empty()) throw LoadError(p.where + ": reference \"" + p.path + "\": " + problem);
    }
    pending_.clear();
}

}  // namespace eng
