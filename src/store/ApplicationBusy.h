#pragma once

// The application-wide busy flag: set while the tables are being prepared
// and during other long operations; the backup waits while it is set.
namespace ApplicationBusy {

bool isSet();
void set(bool busy);

// Sets the flag for a scope and restores what was there before.
class Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    bool m_previous;
};

} // namespace ApplicationBusy
