/*
 * Holds the table of sukuk on offer and turns their terms into Indonesian labels. The lookups
 * return pointers into that one table, so callers share its entries instead of copying them.
 */
#include "model/content/InvestmentContent.h"

#include "model/content/Lists.h"

#include <fmt/core.h>

namespace Dovi::Adventure {

std::string InvestmentListing::PeriodLabel() const {
    // A single day drops the number, so that a rate reads as "per day" and not "per 1 day".
    return PeriodDays == 1 ? "hari" : fmt::format("{} hari", PeriodDays);
}

std::string InvestmentListing::RateLabel() const {
    // Dividing by 100.0 keeps the fraction: 250 basis points become 2.5, where whole-number
    // division would give 2.
    std::string percent = fmt::format("{}", RateBp / 100.0);
    // Indonesian writes a decimal comma, so 2.5 becomes "2,5" and, with a period of 2 days, the
    // label reads "2,5% / 2 hari".
    std::replace(percent.begin(), percent.end(), '.', ',');
    return fmt::format("{}% / {}", percent, PeriodLabel());
}

const std::vector<InvestmentListing>& InvestmentContent::Listings() {
    // Built on the first call and never changed after. By these terms a unit of 100,000 in the
    // first listing earns 2% or 2,000 each period, which is 10,000 over 5 periods and 10 days. In
    // the second it earns 1,000 a day, 7,000 over 7 days.
    static const std::vector<InvestmentListing> listings = {
        {.Id = "sukuk.senirupa",
         .Card = "sukuk",
         .Name = "Sukuk Ijarah Gedung Seni Rupa & Desain",
         .Issuer = "Yayasan Kampus Cempaka",
         .Place = "Kampus Cempaka",
         .Akad = "Ijarah (sewa)",
         .Description = "Danamu ikut membangun gedung studio Seni Rupa & Desain, dan kamu ikut memiliki manfaatnya. "
                        "Kampus membayar sewa tetap tiap periode, lalu mengembalikan pokok saat jatuh tempo.",
         .Risk = "Rendah–menengah: pembangunan bisa molor, dan dana tidak bisa ditarik sebelum jatuh tempo.",
         .Impact = "Tiap unit ikut membiayai satu sudut studio gambar untuk mahasiswa Seni Rupa.",
         .MaturityNote = "Sukuk Gedung Seni Rupa jatuh tempo: studio barunya mulai dipakai mahasiswa, pokokmu kembali "
                         "utuh, dan ujrahnya berasal dari sewa gedung — bukan dari bunga.",
         .UnitPrice = 100'000,
         .RateBp = 200,
         .PeriodDays = 2,
         .Periods = 5,
         .FundedPercent = 62},
        {.Id = "sukuk.pasar",
         .Card = "sukuk",
         .Name = "Sukuk Ijarah Renovasi Los Pasar",
         .Issuer = "Koperasi Pedagang Jalan Pasar",
         .Place = "Jalan Pasar",
         .Akad = "Ijarah (sewa)",
         .Description = "Danamu mengganti atap dan lantai los pasar. Pedagang menyewa los yang sudah diperbaiki, dan "
                        "sewa hariannya diteruskan kepadamu sebagai ujrah. Pokok kembali saat jatuh tempo.",
         .Risk = "Menengah: pendapatan sewa bergantung pada ramainya pasar.",
         .Impact = "Tiap unit ikut mengganti atap bocor di atas lapak pedagang Jalan Pasar.",
         .MaturityNote = "Sukuk Los Pasar jatuh tempo: atap los sudah tidak bocor, pedagang membayar sewanya, dan "
                         "pokokmu kembali utuh.",
         .UnitPrice = 100'000,
         .RateBp = 100,
         .PeriodDays = 1,
         .Periods = 7,
         .FundedPercent = 35},
    };
    return listings;
}

// Null when no listing has this id. Otherwise the pointer stays valid, because the table is
// neither changed nor rebuilt.
const InvestmentListing* InvestmentContent::Find(std::string_view id) {
    return Lists::FindById(Listings(), id);
}

// Keeps table order and is empty for a card without listings. "sukuk" gives both entries.
std::vector<const InvestmentListing*> InvestmentContent::ListingsFor(std::string_view card) {
    std::vector<const InvestmentListing*> found;
    for (const InvestmentListing& listing : Listings())
        if (listing.Card == card)
            found.push_back(&listing);
    return found;
}

} // namespace Dovi::Adventure
