/*
 * Works out an account's new balance from its own balance and up to eight linked accounts, four
 * added and four subtracted.
 */
#include "ledger/account_balance.h"

#include "ledger/money.h"
#include "text/numbers.h"

namespace orv {

void computeNewBalance(Ledger& ledger) {
    Account& account = ledger.accounts[ledger.currentAccount];
    double total = parseNumber(account[AccountField::Balance]);
    for (int k = 0; k < 8; ++k) {
        const bool adding = k < 4;
        // Links 0 to 3 add and 4 to 7 subtract: k = 5 reads SubtractFrom1 + 1.
        const std::string& link = account[adding ? AccountField::AddFrom1 + k : AccountField::SubtractFrom1 + k - 4];
        const double wanted = linkValue(link);
        // An unused link contributes nothing.
        if (wanted <= 0) continue;
        double contribution = 0;
        for (const Account& other : ledger.accounts) {
            if (numbered(other[AccountField::AccountNumber], wanted)) {
                // Assigned, not summed: if several accounts share the number, the last one counts.
                // It reads Balance, not NewBalance, so links do not chain.
                contribution = cutToHundredths(scaledByLink(parseNumber(other[AccountField::Balance]), link));
            }
        }
        total += adding ? contribution : -contribution;
    }
    account[AccountField::NewBalance] = formatNumber(total);
}

}  // namespace orv
