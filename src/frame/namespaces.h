#pragma once

namespace engine {}

/// The engine and the app's shared library are the vocabulary of every scene, so inside the app's own namespace they
/// need no qualifier.
namespace Rux2App {
namespace Lib {
namespace Events {}
namespace Model {}
namespace Net {}
namespace Sounds {}
namespace Utils {}
namespace View {}
}  // namespace Lib

using namespace engine;
using namespace Lib;
using namespace Lib::Events;
using namespace Lib::Model;
using namespace Lib::Net;
using namespace Lib::Sounds;
using namespace Lib::Utils;
using namespace Lib::View;
}  // namespace Rux2App
