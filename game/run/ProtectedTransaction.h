#pragma once
// A change of several entries of the protected store made as one, for what must never be half
// stored (a purchase and its price, a gift and its day). While it is open, ProtectedPrefs holds
// its writes back and reads them back; commit() writes them to the store in one commit, so that a
// kill at any point leaves all of them or none. Destroyed without commit(), it drops them.
//
// Transactions nest: an inner one's changes join the outer one's and are written with them.
// Scoped, main thread only, like ProtectedPrefs.
#include <cstddef>

namespace game {

class ProtectedTransaction {
public:
    ProtectedTransaction();
    ~ProtectedTransaction();
    ProtectedTransaction(const ProtectedTransaction&) = delete;
    ProtectedTransaction& operator=(const ProtectedTransaction&) = delete;

    // Ends the transaction keeping its changes; at most once.
    void commit();

private:
    std::size_t start_;
    bool open_ = true;
};

} // namespace game
