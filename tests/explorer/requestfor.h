#pragma once

// A request of the calculator for the explorer's tests: models as a list "365,quarter", and a
// range of group sizes.

#include "calculator.h"

#include <algorithm>
#include <string_view>
#include <variant>

inline calculator::Request requestFor(const char *models, calculator::Question question, long first,
                                      long last)
{
    calculator::Request request;
    request.question = question;
    request.firstPeople = calculator::Integer(first);
    request.lastPeople = calculator::Integer(last);
    std::string_view rest = models;
    while (!rest.empty()) {
        const std::size_t comma = std::min(rest.find(','), rest.size());
        request.models.push_back(
            std::get<calculator::Model>(calculator::parseModel(rest.substr(0, comma))));
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    return request;
}
