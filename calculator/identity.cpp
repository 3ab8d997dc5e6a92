#include "calculator.h"

#include "flint.h"

#include <cstdlib>

namespace calculator {

std::string identityOf(const Request &request)
{
    // Fixed-width fields and counted texts, so that two identities are equal only where every
    // field is: a year of many weights is looked up several times a change, and writing its
    // weights in decimal each time would cost more than the rest of the change.
    std::string key;
    const auto word = [&key](ulong value) {
        key.append(reinterpret_cast<const char *>(&value), sizeof value);
    };
    const auto integer = [&](const fmpz_t value) {
        if (!COEFF_IS_MPZ(*value)) {
            word(0);
            word(ulong(*value));
            return;
        }
        const mpz_srcptr big = COEFF_TO_PTR(*value);
        word(ulong(slong(big->_mp_size)));
        key.append(reinterpret_cast<const char *>(big->_mp_d),
                   std::size_t(std::abs(big->_mp_size)) * sizeof(mp_limb_t));
    };
    const auto text = [&](const std::string &value) {
        word(value.size());
        key += value;
    };
    key.reserve(64 + request.models.size() * 32 +
                (request.models.empty() ? 0 : request.models.front().groups.size() * 24));
    word(ulong(request.question));
    word(request.atLeast);
    word(request.within);
    integer(get(request.firstPeople));
    integer(get(request.lastPeople));
    word(request.target.has_value());
    if (request.target) {
        integer(fmpq_numref(get(*request.target)));
        integer(fmpq_denref(get(*request.target)));
    }
    word(request.daysFor.has_value());
    if (request.daysFor) {
        integer(fmpq_numref(get(*request.daysFor)));
        integer(fmpq_denref(get(*request.daysFor)));
    }
    word(request.rate.has_value());
    if (request.rate) {
        integer(fmpq_numref(get(*request.rate)));
        integer(fmpq_denref(get(*request.rate)));
    }
    word(request.alphabet.has_value());
    if (request.alphabet)
        integer(get(*request.alphabet));
    word(ulong(request.digits));
    word(ulong(request.mean) << 2 | ulong(request.exact) << 1 | ulong(request.approximations));
    word(request.models.size());
    for (const Model &model : request.models) {
        text(model.name);
        integer(get(model.days));
        word(model.groups.size());
        for (const DayGroup &group : model.groups) {
            integer(get(group.weight));
            word(group.days);
        }
    }
    return key;
}

} // namespace calculator
