#pragma once
// How far a long piece of work on a data-base copy has come (the recovery
// of a damaged copy reads all of it): the user interface implements it and
// shows a bar when the work lasts longer than a moment. Plain C++.
#include <cstdint>

namespace zeva {

class Fortschrittsanzeige {
public:
    virtual ~Fortschrittsanzeige() = default;
    // `erledigt` of `gesamt` steps are done. Called now and then on the
    // thread that does the work, which waits for it.
    virtual void Fortschritt(std::uint64_t erledigt, std::uint64_t gesamt) = 0;
    // The work is over, however it ended.
    virtual void Fertig() {}
};

} // namespace zeva
