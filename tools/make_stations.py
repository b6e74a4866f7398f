#!/usr/bin/env python3
"""Builds data/stations.csv once from the climate normals in ../shared/data.

Run from the repository root: python3 tools/make_stations.py ../shared/data > data/stations.csv
The result is committed; the build reads only data/stations.csv.
"""
import csv
import sys

DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]

# Region stations in region order: file name, station text, city key in the German table.
REGIONS = [
    ("bremen.met", "Bremen", "Bremen"),
    ("braunschweig.met", "Braunschweig", "Braunschweig"),
    ("hamburg.met", "Hamburg", "Hamburg"),
    ("trier.met", "Trier", "Trier"),
    ("würzburg.met", "Würzburg", "Wuerzburg"),
    ("frankfurt_main.met", "Frankfurt/Main", "Frankfurt"),
    ("freiburg.met", "Freiburg", "Freiburg"),
    ("weihenstephan.met", "Weihenstephan", "Weihenstephan"),
    ("münchen.met", "München", "Muenchen"),
    ("hohenpeissenberg.met", "Hohenpeißenberg", "Hohenpeissenberg"),
    ("passau.met", "Passau", "Passau_Fuerstenzell"),
    ("konstanz.met", "Konstanz", "Konstanz"),
]

# Further stations: English name in the world table -> file name, station name, country.
STATIONS = {
    "London": ("london.met", "London", "Großbritannien"),
    "Paris": ("paris.met", "Paris", "Frankreich"),
    "Brussels": ("bruessel.met", "Brüssel", "Belgien"),
    "Amsterdam (Lelystad AP)": ("amsterdam.met", "Amsterdam-Lelystad", "Niederlande"),
    "Copenhagen": ("kopenhagen.met", "Kopenhagen", "Dänemark"),
    "Stockholm": ("stockholm.met", "Stockholm", "Schweden"),
    "Helsinki": ("helsinki.met", "Helsinki", "Finnland"),
    "Saint Petersburg": ("sankt_petersburg.met", "Sankt Petersburg", "Russland"),
    "Berlin": ("berlin.met", "Berlin", "Deutschland"),
    "Vienna": ("wien.met", "Wien", "Österreich"),
    "Bordeaux": ("bordeaux.met", "Bordeaux", "Frankreich"),
    "Madrid": ("madrid.met", "Madrid", "Spanien"),
    "Barcelona": ("barcelona.met", "Barcelona", "Spanien"),
    "Athens": ("athen.met", "Athen", "Griechenland"),
    "New York": ("new_york.met", "New York", "USA"),
    "Chicago": ("chicago.met", "Chicago", "USA"),
    "Los Angeles": ("los_angeles.met", "Los Angeles", "USA"),
    "Phoenix": ("phoenix.met", "Phoenix", "USA"),
    "Miami": ("miami.met", "Miami", "USA"),
    "Fairbanks": ("fairbanks.met", "Fairbanks", "USA"),
    "Bogotá": ("bogota.met", "Bogotá", "Kolumbien"),
    "Buenos Aires": ("buenos_aires.met", "Buenos Aires", "Argentinien"),
    "Santiago de Chile": ("santiago.met", "Santiago de Chile", "Chile"),
    "Cairo": ("kairo.met", "Kairo", "Ägypten"),
    "Dubai": ("dubai.met", "Dubai", "Vereinigte Arabische Emirate"),
    "New Delhi": ("neu_delhi.met", "Neu-Delhi", "Indien"),
    "Singapore": ("singapur.met", "Singapur", "Singapur"),
    "Beijing": ("peking.met", "Peking", "China"),
    "Shanghai": ("shanghai.met", "Shanghai", "China"),
    "Tokyo (Hyakuri AB)": ("tokio.met", "Tokio-Hyakuri", "Japan"),
    "Sydney": ("sydney.met", "Sydney", "Australien"),
}


def num(v):
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def main(folder):
    out = csv.writer(sys.stdout, lineterminator="\n")
    out.writerow(["file", "station", "latitude", "longitude", "zone", "group"]
                 + [f"T{m}" for m in range(1, 13)] + [f"G{m}" for m in range(1, 13)]
                 + ["source"])
    de = {}
    with open(f"{folder}/climate-normals-de.csv", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            de.setdefault(row["city"], {})[row["qty"]] = row
    for file, name, key in REGIONS:
        t = de[key]["T_1991_2020_degC"]
        g = de[key]["Ghor_1991_2020_Wm2"]
        months = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
        temps = [num(float(t[m])) for m in months]
        # Mean irradiance in W/m² -> monthly irradiation in kWh/m².
        irr = [num(float(g[m]) * DAYS[i] * 24 / 1000) for i, m in enumerate(months)]
        src = (f"DWD CDC station {t['station']} (id {t['dwd_id']}) temperature and CM SAF "
               f"irradiation 1991-2020 via IWU clidamonger (CC BY 4.0)")
        out.writerow([file, f"{name} (Deutschland)", num(float(t["lat"])), num(float(t["lon"])),
                      "1", "de"] + temps + irr + [src])
    rows = {}
    with open(f"{folder}/climate-normals-world.csv", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            rows.setdefault(row["name_en"], {})[row["qty"]] = row
    for key, (file, name, country) in STATIONS.items():
        t = rows[key]["T_degC"]
        g = rows[key]["Ghor_kWh_m2_month"]
        months = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
        src = t["source"].split(" -- ", 1)[-1].replace(";", " -").replace(",", " -").replace('"', "'")
        out.writerow([file, f"{name} ({country})", num(float(t["lat"])), num(float(t["lon"])),
                      num(float(t["utc_offset"])), t["group"]]
                     + [num(float(t[m])) for m in months] + [num(float(g[m])) for m in months]
                     + [src])


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "../shared/data")
