#pragma once
// AntiAddictionSystem: the minors' play-time protection. Only its start-up
// hook is here so far: it applies on a phone whose system language is Chinese;
// everywhere else it does nothing.

class AntiAddictionSystem {
public:
    AntiAddictionSystem() = delete;

    // Called by the logic module's initialisation. Logs "StartSystemIfNecessary";
    // where the protection applies, starts it or checks the privacy agreement
    // (not part of this build: a note in the log), else nothing.
    static void StartSystemIfNecessary();
    // A phone platform with a Chinese system language.
    static bool ProtectionApplies();
};
