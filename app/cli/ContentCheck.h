#pragma once
// `gloamkite --check`: loads every scene, template, table, skeleton, sprite
// sheet and sound of a content tree without running the game, and prints each
// problem as "path:line:column: message" (paths under the content folder).

#include <cstdio>
#include <string>
#include <vector>

namespace gkapp {

// The problems found, in the order the files are visited (sorted paths).
std::vector<std::string> ContentProblems(const std::string& contentRoot);
// Prints the problems to `out`; 0 when there are none, 1 otherwise, 2 without a content folder.
int CheckContent(const std::string& contentRoot, FILE* out);

} // namespace gkapp
