#include "platform/web/site_address.h"

#include <gtest/gtest.h>

#include <string>

struct AddressCase {
    std::string path;
    std::string address;
};

class SiteAddress : public testing::TestWithParam<AddressCase> {};

// The compiled help of the desktop builds is the rules page beside the
// page; every other path is its own address.
TEST_P(SiteAddress, MapsTheHelpFileToTheRulesPage) {
    EXPECT_EQ(SiteAddressOf(GetParam().path), GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SiteAddress,
    testing::Values(AddressCase{"./Orlena.chm", "./rules/index.html"},
                    AddressCase{"Orlena.chm", "rules/index.html"},
                    AddressCase{"games/orlena/Help.chm", "games/orlena/rules/index.html"},
                    AddressCase{"./cards.png", "./cards.png"},
                    AddressCase{"./help.chm/index.html", "./help.chm/index.html"},
                    AddressCase{"./Orlena.CHM.txt", "./Orlena.CHM.txt"}));
