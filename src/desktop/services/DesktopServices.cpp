#include "desktop/services/DesktopServices.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

#include "desktop/services/PlaceholderAdvertisements.h"
#include "engine/localization/Localization.h"
#include "engine/storage/RecordFields.h"
#include "engine/storage/SaveFiles.h"

using namespace Engine;

namespace Desktop {
namespace {

// Names of the save records; renaming one would leave behind what players have already saved.
constexpr std::string_view kProductsKey = "store";
constexpr std::string_view kScheduleKey = "notifications";

struct Scheduled {
    std::string channel, title, text, fireTime;
    bool repeatsDaily = false;

    RECORD_FIELDS(channel, title, text, fireTime, repeatsDaily);
};

using Schedule = std::map<int, Scheduled>;

Schedule LoadSchedule() {
    return SaveFiles::Load<Schedule>(kScheduleKey).value_or(Schedule());
}

bool IsConnected(const ifaddrs& entry) {
    constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;
    // Masking with the loopback flag as well means that it must be clear: an interface that is up,
    // running and loopback keeps all three bits and fails the comparison. An interface may have no
    // address at all, hence the null check before its family is read.
    return (entry.ifa_flags & (kWorking | IFF_LOOPBACK)) == kWorking && entry.ifa_addr &&
           (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
}

}  // namespace

// Takes ownership of the network given; null selects the one that looks at the interfaces.
void InstallServices(std::unique_ptr<Network> network) {
    Provide<Advertisements>(std::make_unique<PlaceholderAdvertisements>());
    Provide<Store>(std::make_unique<FreeStore>());
    Provide<Notifications>(std::make_unique<SavedNotifications>());
    Provide<Analytics>(std::make_unique<SilentAnalytics>());
    Provide<Network>(network ? std::move(network) : std::make_unique<InterfaceNetwork>());
}

std::string FreeStore::PriceText(const std::string& /*marketId*/) const {
    return Localization::Translate("Free");
}

void FreeStore::Remember(const std::string& marketId) {
    std::vector<std::string> products = OwnedProducts();
    // A product already owned is not added twice, and nothing is written.
    if (std::ranges::count(products, marketId) > 0) return;
    products.push_back(marketId);
    SaveFiles::Save(kProductsKey, products);
}

std::vector<std::string> FreeStore::OwnedProducts() const {
    return SaveFiles::Load<std::vector<std::string>>(kProductsKey).value_or(std::vector<std::string>());
}

int SavedNotifications::Send(const Notification& notification) {
    Schedule schedule = LoadSchedule();
    // The lowest free number is taken: with 1 and 3 in use, the next is 2. A cancelled number can
    // therefore come back for another notification.
    int number = 1;
    while (schedule.contains(number)) ++number;
    schedule[number] = {notification.channel, notification.title, notification.text,
                        notification.fireTime.ToRoundTripText(), notification.repeatsDaily};
    SaveFiles::Save(kScheduleKey, schedule);
    return number;
}

void SavedNotifications::Cancel(int number) {
    Schedule schedule = LoadSchedule();
    // An unknown number leaves the record untouched.
    if (schedule.erase(number) > 0) SaveFiles::Save(kScheduleKey, schedule);
}

void SavedNotifications::CancelAll() {
    SaveFiles::Delete(kScheduleKey);
}

void SilentAnalytics::CheckDependencies(Callback<bool> answer) {
    // The callback is captured by value, since the parameter is gone once this returns.
    AnswerLater([answer] { answer(true); });
}

Network::Reachability InterfaceNetwork::CurrentReachability() const {
    ifaddrs* entries = nullptr;
    // On failure there is no list to free.
    if (getifaddrs(&entries) != 0) return Reachability::None;
    bool isConnected = false;
    for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) isConnected |= IsConnected(*entry);
    freeifaddrs(entries);
    return isConnected ? Reachability::LocalNetwork : Reachability::None;
}

}  // namespace Desktop
