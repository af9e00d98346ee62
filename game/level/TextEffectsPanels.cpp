// Installs the panel calls of the word effects (game/text_effects/PanelPass.h),
// which stand on a lower floor than the panels they pass.

#include "game/level/BlackboardData.h"
#include "game/level/StreamerParent.h"
#include "game/text_effects/PanelPass.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(TextEffectsPanels) {
    PanelPass::Calls c;
    c.passCount = [] { return BlackboardData::passCount(); };
    c.passItem = [](int id) { BlackboardData::PassItem(id); };
    c.panelId = [](const eng::Behaviour* root, int& id) {
        const auto* p = dynamic_cast<const StreamerParent*>(root);
        if (p) id = p->id;
        return p != nullptr;
    };
    PanelPass::Install(c);
}
