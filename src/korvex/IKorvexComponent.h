#pragma once

namespace korvex {

class KorvexHub;

// A registered object that wants to know it was registered or unregistered.
class IKorvexComponent {
public:
    virtual ~IKorvexComponent() = default;
    virtual void onRegister(KorvexHub& hub) = 0;
    virtual void onUnRegister() = 0;
};

} // namespace korvex
