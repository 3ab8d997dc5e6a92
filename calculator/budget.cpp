#include "budget.h"

#include <utility>

namespace calculator {

Refusal::Refusal(Code code, std::string model, std::string people, double needed, double allowed)
    : std::runtime_error("the calculator refuses the request (code " + std::to_string(int(code)) +
                         ")"),
      m_code(code), m_model(std::move(model)), m_people(std::move(people)), m_needed(needed),
      m_allowed(allowed)
{ }

Budget::Budget(const Limits &limits, std::stop_token stop)
    : m_limits(limits), m_stop(std::move(stop)),
      m_deadline(std::chrono::steady_clock::now() + limits.time)
{ }

void Budget::poll() const
{
    if (m_stop.stop_requested())
        throw Refusal(Refusal::Code::Stopped);
    if (std::chrono::steady_clock::now() > m_deadline)
        throw Refusal(Refusal::Code::OutOfTime, {}, {}, 0,
                      std::chrono::duration<double>(m_limits.time).count());
}

double ballStepSeconds(long prec)
{
    return 20e-9 + 0.1e-9 * double(prec);
}

} // namespace calculator
