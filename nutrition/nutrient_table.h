#pragma once

// Every nutrient the USDA food tables measure, as those tables give it: its
// number, INFOODS tag, name, unit and the decimals it is reported to, in the
// tables' own display order. Each shown nutrient, each stored value and each
// CSV column names its nutrient by the number, which the USDA keeps across
// releases. The rows are data/usda-sr28/nutrients.tsv, one for one; a test
// reads that file and checks them.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace nutrition {

/// One nutrient of the source.
struct NutrientDefinition {
    /// The USDA nutrient number (SR Legacy and FoodData Central).
    int Number;
    /// The INFOODS tag, empty where the source has none.
    std::string_view Tag;
    /// The source's name for it (UTF-8).
    std::string_view Name;
    /// Its unit as the source writes it: g, mg, µg (UTF-8), kcal, kJ, IU.
    std::string_view Unit;
    /// Digits after the point that a value of it is shown with.
    int Decimals;
    /// The source's display order; it also decides the group (GroupOf).
    int Order;
};

/// The groups a list of nutrients falls into, in the order they show.
enum class NutrientGroup { EnergyAndMainParts, Minerals, Vitamins, Lipids, AminoAcids, Others };

inline constexpr std::array<NutrientGroup, 6> NutrientGroups{
    NutrientGroup::EnergyAndMainParts, NutrientGroup::Minerals,
    NutrientGroup::Vitamins,           NutrientGroup::Lipids,
    NutrientGroup::AminoAcids,         NutrientGroup::Others};

/// Every nutrient of the source, in its display order.
inline constexpr std::array<NutrientDefinition, 150> AllNutrients{{
    {255, "WATER", "Water", "g", 2, 100},
    {208, "ENERC_KCAL", "Energy", "kcal", 0, 300},
    {268, "ENERC_KJ", "Energy", "kJ", 0, 400},
    {203, "PROCNT", "Protein", "g", 2, 600},
    {257, "", "Adjusted Protein", "g", 2, 700},
    {204, "FAT", "Total lipid (fat)", "g", 2, 800},
    {207, "ASH", "Ash", "g", 2, 1000},
    {205, "CHOCDF", "Carbohydrate, by difference", "g", 2, 1100},
    {291, "FIBTG", "Fiber, total dietary", "g", 1, 1200},
    {269, "SUGAR", "Sugars, total", "g", 2, 1500},
    {210, "SUCS", "Sucrose", "g", 2, 1600},
    {211, "GLUS", "Glucose (dextrose)", "g", 2, 1700},
    {212, "FRUS", "Fructose", "g", 2, 1800},
    {213, "LACS", "Lactose", "g", 2, 1900},
    {214, "MALS", "Maltose", "g", 2, 2000},
    {287, "GALS", "Galactose", "g", 2, 2100},
    {209, "STARCH", "Starch", "g", 2, 2200},
    {301, "CA", "Calcium, Ca", "mg", 0, 5300},
    {303, "FE", "Iron, Fe", "mg", 2, 5400},
    {304, "MG", "Magnesium, Mg", "mg", 0, 5500},
    {305, "P", "Phosphorus, P", "mg", 0, 5600},
    {306, "K", "Potassium, K", "mg", 0, 5700},
    {307, "NA", "Sodium, Na", "mg", 0, 5800},
    {309, "ZN", "Zinc, Zn", "mg", 2, 5900},
    {312, "CU", "Copper, Cu", "mg", 3, 6000},
    {315, "MN", "Manganese, Mn", "mg", 3, 6100},
    {317, "SE", "Selenium, Se", "µg", 1, 6200},
    {313, "FLD", "Fluoride, F", "µg", 1, 6240},
    {401, "VITC", "Vitamin C, total ascorbic acid", "mg", 1, 6300},
    {404, "THIA", "Thiamin", "mg", 3, 6400},
    {405, "RIBF", "Riboflavin", "mg", 3, 6500},
    {406, "NIA", "Niacin", "mg", 3, 6600},
    {410, "PANTAC", "Pantothenic acid", "mg", 3, 6700},
    {415, "VITB6A", "Vitamin B-6", "mg", 3, 6800},
    {417, "FOL", "Folate, total", "µg", 0, 6900},
    {431, "FOLAC", "Folic acid", "µg", 0, 7000},
    {432, "FOLFD", "Folate, food", "µg", 0, 7100},
    {435, "FOLDFE", "Folate, DFE", "µg", 0, 7200},
    {421, "CHOLN", "Choline, total", "mg", 1, 7220},
    {454, "BETN", "Betaine", "mg", 1, 7270},
    {418, "VITB12", "Vitamin B-12", "µg", 2, 7300},
    {578, "", "Vitamin B-12, added", "µg", 2, 7340},
    {320, "VITA_RAE", "Vitamin A, RAE", "µg", 0, 7420},
    {319, "RETOL", "Retinol", "µg", 0, 7430},
    {321, "CARTB", "Carotene, beta", "µg", 0, 7440},
    {322, "CARTA", "Carotene, alpha", "µg", 0, 7450},
    {334, "CRYPX", "Cryptoxanthin, beta", "µg", 0, 7460},
    {318, "VITA_IU", "Vitamin A, IU", "IU", 0, 7500},
    {337, "LYCPN", "Lycopene", "µg", 0, 7530},
    {338, "LUT+ZEA", "Lutein + zeaxanthin", "µg", 0, 7560},
    {323, "TOCPHA", "Vitamin E (alpha-tocopherol)", "mg", 2, 7900},
    {573, "", "Vitamin E, added", "mg", 2, 7920},
    {341, "TOCPHB", "Tocopherol, beta", "mg", 2, 8000},
    {342, "TOCPHG", "Tocopherol, gamma", "mg", 2, 8100},
    {343, "TOCPHD", "Tocopherol, delta", "mg", 2, 8200},
    {344, "TOCTRA", "Tocotrienol, alpha", "mg", 2, 8300},
    {345, "TOCTRB", "Tocotrienol, beta", "mg", 2, 8400},
    {346, "TOCTRG", "Tocotrienol, gamma", "mg", 2, 8500},
    {347, "TOCTRD", "Tocotrienol, delta", "mg", 2, 8600},
    {328, "VITD", "Vitamin D (D2 + D3)", "µg", 1, 8700},
    {325, "ERGCAL", "Vitamin D2 (ergocalciferol)", "µg", 1, 8710},
    {326, "CHOCAL", "Vitamin D3 (cholecalciferol)", "µg", 1, 8720},
    {324, "VITD", "Vitamin D", "IU", 0, 8750},
    {430, "VITK1", "Vitamin K (phylloquinone)", "µg", 1, 8800},
    {429, "VITK1D", "Dihydrophylloquinone", "µg", 1, 8900},
    {428, "MK4", "Menaquinone-4", "µg", 1, 8950},
    {606, "FASAT", "Fatty acids, total saturated", "g", 3, 9700},
    {607, "F4D0", "4:0", "g", 3, 9800},
    {608, "F6D0", "6:0", "g", 3, 9900},
    {609, "F8D0", "8:0", "g", 3, 10000},
    {610, "F10D0", "10:0", "g", 3, 10100},
    {611, "F12D0", "12:0", "g", 3, 10300},
    {696, "F13D0", "13:0", "g", 3, 10400},
    {612, "F14D0", "14:0", "g", 3, 10500},
    {652, "F15D0", "15:0", "g", 3, 10600},
    {613, "F16D0", "16:0", "g", 3, 10700},
    {653, "F17D0", "17:0", "g", 3, 10800},
    {614, "F18D0", "18:0", "g", 3, 10900},
    {615, "F20D0", "20:0", "g", 3, 11100},
    {624, "F22D0", "22:0", "g", 3, 11200},
    {654, "F24D0", "24:0", "g", 3, 11300},
    {645, "FAMS", "Fatty acids, total monounsaturated", "g", 3, 11400},
    {625, "F14D1", "14:1", "g", 3, 11500},
    {697, "F15D1", "15:1", "g", 3, 11600},
    {626, "F16D1", "16:1 undifferentiated", "g", 3, 11700},
    {673, "F16D1C", "16:1 c", "g", 3, 11800},
    {662, "F16D1T", "16:1 t", "g", 3, 11900},
    {687, "F17D1", "17:1", "g", 3, 12000},
    {617, "F18D1", "18:1 undifferentiated", "g", 3, 12100},
    {674, "F18D1C", "18:1 c", "g", 3, 12200},
    {663, "F18D1T", "18:1 t", "g", 3, 12300},
    {859, "F18D1TN7", "18:1-11 t (18:1t n-7)", "g", 3, 12310},
    {628, "F20D1", "20:1", "g", 3, 12400},
    {630, "F22D1", "22:1 undifferentiated", "g", 3, 12500},
    {676, "F22D1C", "22:1 c", "g", 3, 12600},
    {664, "F22D1T", "22:1 t", "g", 3, 12700},
    {671, "F24D1C", "24:1 c", "g", 3, 12800},
    {646, "FAPU", "Fatty acids, total polyunsaturated", "g", 3, 12900},
    {618, "F18D2", "18:2 undifferentiated", "g", 3, 13100},
    {675, "F18D2CN6", "18:2 n-6 c,c", "g", 3, 13200},
    {670, "F18D2CLA", "18:2 CLAs", "g", 3, 13300},
    {669, "F18D2TT", "18:2 t,t", "g", 3, 13600},
    {666, "", "18:2 i", "g", 3, 13700},
    {665, "", "18:2 t not further defined", "g", 3, 13800},
    {619, "F18D3", "18:3 undifferentiated", "g", 3, 13900},
    {851, "F18D3CN3", "18:3 n-3 c,c,c (ALA)", "g", 3, 14000},
    {685, "F18D3CN6", "18:3 n-6 c,c,c", "g", 3, 14100},
    {856, "", "18:3i", "g", 3, 14200},
    {627, "F18D4", "18:4", "g", 3, 14250},
    {672, "F20D2CN6", "20:2 n-6 c,c", "g", 3, 14300},
    {689, "F20D3", "20:3 undifferentiated", "g", 3, 14400},
    {852, "F20D3N3", "20:3 n-3", "g", 3, 14500},
    {853, "F20D3N6", "20:3 n-6", "g", 3, 14600},
    {620, "F20D4", "20:4 undifferentiated", "g", 3, 14700},
    {855, "F20D4N6", "20:4 n-6", "g", 3, 14900},
    {629, "F20D5", "20:5 n-3 (EPA)", "g", 3, 15000},
    {857, "F21D5", "21:5", "g", 3, 15100},
    {858, "F22D4", "22:4", "g", 3, 15160},
    {631, "F22D5", "22:5 n-3 (DPA)", "g", 3, 15200},
    {621, "F22D6", "22:6 n-3 (DHA)", "g", 3, 15300},
    {605, "FATRN", "Fatty acids, total trans", "g", 3, 15400},
    {693, "FATRNM", "Fatty acids, total trans-monoenoic", "g", 3, 15500},
    {695, "FATRNP", "Fatty acids, total trans-polyenoic", "g", 3, 15600},
    {601, "CHOLE", "Cholesterol", "mg", 0, 15700},
    {636, "PHYSTR", "Phytosterols", "mg", 0, 15800},
    {638, "STID7", "Stigmasterol", "mg", 0, 15900},
    {639, "CAMD5", "Campesterol", "mg", 0, 16000},
    {641, "SITSTR", "Beta-sitosterol", "mg", 0, 16200},
    {501, "TRP_G", "Tryptophan", "g", 3, 16300},
    {502, "THR_G", "Threonine", "g", 3, 16400},
    {503, "ILE_G", "Isoleucine", "g", 3, 16500},
    {504, "LEU_G", "Leucine", "g", 3, 16600},
    {505, "LYS_G", "Lysine", "g", 3, 16700},
    {506, "MET_G", "Methionine", "g", 3, 16800},
    {507, "CYS_G", "Cystine", "g", 3, 16900},
    {508, "PHE_G", "Phenylalanine", "g", 3, 17000},
    {509, "TYR_G", "Tyrosine", "g", 3, 17100},
    {510, "VAL_G", "Valine", "g", 3, 17200},
    {511, "ARG_G", "Arginine", "g", 3, 17300},
    {512, "HISTN_G", "Histidine", "g", 3, 17400},
    {513, "ALA_G", "Alanine", "g", 3, 17500},
    {514, "ASP_G", "Aspartic acid", "g", 3, 17600},
    {515, "GLU_G", "Glutamic acid", "g", 3, 17700},
    {516, "GLY_G", "Glycine", "g", 3, 17800},
    {517, "PRO_G", "Proline", "g", 3, 17900},
    {518, "SER_G", "Serine", "g", 3, 18000},
    {521, "HYP", "Hydroxyproline", "g", 3, 18100},
    {221, "ALC", "Alcohol, ethyl", "g", 1, 18200},
    {262, "CAFFN", "Caffeine", "mg", 0, 18300},
    {263, "THEBRN", "Theobromine", "mg", 0, 18400},
}};

/// The group of a nutrient, from where the source's order places it:
///
///   order       group
///   below 5300  energy and the main parts of food (water, protein, sugars)
///   5300-6299   minerals
///   6300-9699   vitamins
///   9700-16299  lipids (fatty acids, cholesterol, sterols)
///   16300-18199 amino acids
///   from 18200  others (alcohol, caffeine, theobromine)
constexpr NutrientGroup GroupOf(const NutrientDefinition& nutrient) {
    const int order = nutrient.Order;
    return order < 5300    ? NutrientGroup::EnergyAndMainParts
           : order < 6300  ? NutrientGroup::Minerals
           : order < 9700  ? NutrientGroup::Vitamins
           : order < 16300 ? NutrientGroup::Lipids
           : order < 18200 ? NutrientGroup::AminoAcids
                           : NutrientGroup::Others;
}

/// The heading a group shows under ("Minerals").
std::string_view GroupName(NutrientGroup group);

/// The place in AllNutrients of the nutrient numbered number, or
/// AllNutrients.size() for a number the source does not use.
constexpr std::size_t NutrientIndex(int number) {
    // A place, not a pointer: comparing pointers is no constant expression
    // in a build with the sanitizers' checks.
    for (std::size_t i = 0; i < AllNutrients.size(); ++i) {
        if (AllNutrients[i].Number == number) {
            return i;
        }
    }
    return AllNutrients.size();
}

/// The nutrient numbered number, or null for a number the source does not use.
constexpr const NutrientDefinition* FindNutrient(int number) {
    const std::size_t index = NutrientIndex(number);
    return index < AllNutrients.size() ? &AllNutrients[index] : nullptr;
}

/// The nutrient numbered number, which must be one of the source's; a
/// constant expression naming any other does not compile.
consteval const NutrientDefinition& SourceNutrient(int number) {
    const std::size_t index = NutrientIndex(number);
    if (index == AllNutrients.size()) {
        throw "not a nutrient of the source";
    }
    return AllNutrients[index];
}

/// The nutrients a food label shows, in its order: calories, fat, saturated
/// fat, trans fat, cholesterol, sodium, carbohydrate, fibre, sugars, protein,
/// vitamin D (in µg, as the label gives it), calcium, iron, potassium. The
/// first set a user is shown.
inline constexpr std::array<int, 14> LabelNutrients{208, 204, 606, 605, 601, 307, 205,
                                                    291, 269, 203, 328, 301, 303, 306};

/// The nutrients of group, in the source's order.
std::span<const NutrientDefinition> NutrientsOf(NutrientGroup group);

} // namespace nutrition
