# The printed page's lines of the shipped sample week, worked out from the
# foods of the built calorie.dbt (as tests/support/data_file_foods.py lists
# them) and data/sample_week.txt, given in that order, fat summed in tenths of
# a gram: each meal's totals line, then each day's daily line.
# Usage: python3 data_file_foods.py calorie.dbt |
#          awk -F'|' -f sample_week_lines.awk - sample_week.txt
function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
function percent(fat10, cal) { return cal > 0 ? int(fat10 * 90 / cal + 0.5) : 0 }
FNR == 1 { file++ }
/^#/ || NF < 2 { next }
file == 1 { name = tolower(trim($1)); cal[name] = trim($2); fat[name] = int(trim($3) * 10 + 0.5)
            chol[name] = trim($4); next }
file == 2 { meal = trim($1); food = tolower(trim($2)); count[meal]++
            mcal[meal] += cal[food]; mfat[meal] += fat[food]; mchol[meal] += chol[food] }
END {
  split("Sunday Monday Tuesday Wednesday Thursday Friday Saturday", days, " ")
  split("Breakfast Lunch Dinner Snacks", meals, " ")
  for (d = 1; d <= 7; d++) {
    dc = 0; df = 0; dh = 0
    for (k = 1; k <= 4; k++) {
      m = days[d] " " meals[k]
      if (count[m] == 0) continue
      printf "Totals - %5d%6.1f%6d%6d%%\n", mcal[m], mfat[m] / 10, mchol[m], percent(mfat[m], mcal[m])
      dc += mcal[m]; df += mfat[m]; dh += mchol[m]
    }
    printf "Daily - %5d%6.1f%6d%6d%%\n", dc, df / 10, dh, percent(df, dc)
  }
}
