#pragma once

#include <string>
#include <typeinfo>

namespace Rungs {

/// The class's own name, without its namespaces, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace Rungs
