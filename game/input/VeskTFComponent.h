#pragma once
// VeskTFComponent: a per-finger helper of the finger pipeline, updated after all
// fingers of the frame (it subscribes to VeskInputManager::OnFingersUpdated when
// initialised).

class VeskTFComponent {
public:
    virtual ~VeskTFComponent();
    // OnInit, then the subscription.
    void Init();
    virtual void OnInit() {}
    virtual void OnUpdate() = 0;

private:
    bool subscribed = false;
};
