#pragma once
// A template: one object tree described in JSON (the same object format as
// scene files), instantiated with eng::Instantiate. Templates are immutable
// assets shared by everyone who loaded them.

#include "engine/reflect/Json.h"

#include <string>

namespace eng {

class Template {
public:
    Template(std::string path, Json object) : path(std::move(path)), object(std::move(object)) {}
    const std::string& Path() const { return path; }
    const Json& Object() const { return object; }  // the root object node

private:
    std::string path;
    Json object;
};

} // namespace eng
