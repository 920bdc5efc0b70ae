/*
 * Names the computer by hashing an identifier the system already has, and looks for a network by
 * listing its interfaces. Neither method stores anything, so each call asks the system again.
 */
#include "platform/desktop/desktop_device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <fstream>

#include "base/crypto/crypto.h"

namespace Rungs {

std::string DesktopDevice::Identifier() const {
    std::string machine;
    if (!(std::ifstream("/etc/machine-id") >> machine)) {
        // The host name stands in when the file is absent or empty. The last byte stays zero, so a
        // cut-off name still ends.
        char hostName[256] = {};
        gethostname(hostName, sizeof hostName - 1);
        machine = hostName;
    }
    // The machine's own identifier is confidential; a digest that only this game computes is not.
    return ToHex(Sha256(std::string(kApplicationIdentifier) + machine).substr(0, 16));
}

bool DesktopDevice::IsNetworkReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface without an address has a null pointer here.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        reachable |= (family == AF_INET || family == AF_INET6) &&
                     (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return reachable;
}

}  // namespace Rungs
