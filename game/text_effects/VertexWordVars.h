#pragma once
// The per-vertex phases of the rich-text vertex effects: vertex index -> phase,
// kept for the behaviour's lifetime, so a rebuilt mesh goes on from the stored
// phases and vertices added later start at their default.

#include <unordered_map>

class VertexWordVars {
public:
    // The stored value, storing defaultValue first when the index is new.
    float GetWordVar(int index, float defaultValue) { return vars.try_emplace(index, defaultValue).first->second; }
    float GetWordVar(int index) { return GetWordVar(index, 0); }
    void SetWordVar(int index, float value) { vars[index] = value; }

private:
    std::unordered_map<int, float> vars;
};
