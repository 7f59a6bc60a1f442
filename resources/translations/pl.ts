<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>BlobEditer</name>
    <message>
        <source>Binary data</source>
        <translation>Dane binarne</translation>
    </message>
</context>
<context>
    <name>DataChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>DynamicChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Input Voltage</source>
        <translation>Napięcie wejściowe</translation>
    </message>
    <message>
        <source>Input Abnormal Voltage</source>
        <translation>Nieprawidłowe napięcie wejściowe</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>Napięcie wyjściowe</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Poziom obciążenia</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>Częstotliwość wejściowa</translation>
    </message>
    <message>
        <source>Battery Voltage</source>
        <translation>Napięcie baterii</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Battery Capacity</source>
        <translation>Pojemność baterii</translation>
    </message>
    <message>
        <source>SurplusTime</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Beeper Alarm</source>
        <translation>Alarm dźwiękowy</translation>
    </message>
    <message>
        <source>Beeper Close</source>
        <translation>Brzęczyk wyłączony</translation>
    </message>
    <message>
        <source>Beeper Turn On</source>
        <translation>Brzęczyk włączony</translation>
    </message>
    <message>
        <source>Shutdown Active</source>
        <translation>Wyłączanie aktywne</translation>
    </message>
    <message>
        <source>Test in Progress</source>
        <translation>Test w toku</translation>
    </message>
    <message>
        <source>UPS Type</source>
        <translation>Typ UPS</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>On-line</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Rezerwowy</translation>
    </message>
    <message>
        <source>UPS Status</source>
        <translation>Stan UPS</translation>
    </message>
    <message>
        <source>UPS Normal</source>
        <translation>UPS sprawny</translation>
    </message>
    <message>
        <source>UPS Fault</source>
        <translation>Awaria UPS</translation>
    </message>
    <message>
        <source>UPS Operating Mode</source>
        <translation>Tryb pracy UPS</translation>
    </message>
    <message>
        <source>Inverter Mode</source>
        <translation>Tryb falownika</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>Tryb obejścia</translation>
    </message>
    <message>
        <source>Buck Active</source>
        <translation>Obniżanie napięcia aktywne</translation>
    </message>
    <message>
        <source>Battery Low</source>
        <translation>Niski poziom baterii</translation>
    </message>
    <message>
        <source>Utility Status</source>
        <translation>Stan sieci</translation>
    </message>
    <message>
        <source>Utility Normal</source>
        <translation>Sieć prawidłowa</translation>
    </message>
    <message>
        <source>Utility Fault</source>
        <translation>Awaria sieci</translation>
    </message>
    <message>
        <source>Rating Voltage</source>
        <translation>Napięcie znamionowe</translation>
    </message>
    <message>
        <source>Rating Current</source>
        <translation>Prąd znamionowy</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>UPS Model</source>
        <translation>Model UPS</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>R Phase Input Voltage</source>
        <translation>Napięcie wejściowe fazy R</translation>
    </message>
    <message>
        <source>S Phase Input Voltage</source>
        <translation>Napięcie wejściowe fazy S</translation>
    </message>
    <message>
        <source>T Phase Input Voltage</source>
        <translation>Napięcie wejściowe fazy T</translation>
    </message>
    <message>
        <source>R Phase Bypass Voltage</source>
        <translation>Napięcie obejścia fazy R</translation>
    </message>
    <message>
        <source>S Phase Bypass Voltage</source>
        <translation>Napięcie obejścia fazy S</translation>
    </message>
    <message>
        <source>T Phase Bypass Voltage</source>
        <translation>Napięcie obejścia fazy T</translation>
    </message>
    <message>
        <source>R Phase Output Voltage</source>
        <translation>Napięcie wyjściowe fazy R</translation>
    </message>
    <message>
        <source>S Phase Output Voltage</source>
        <translation>Napięcie wyjściowe fazy S</translation>
    </message>
    <message>
        <source>T Phase Output Voltage</source>
        <translation>Napięcie wyjściowe fazy T</translation>
    </message>
    <message>
        <source>Loading Of R</source>
        <translation>Obciążenie fazy R</translation>
    </message>
    <message>
        <source>Loading Of S</source>
        <translation>Obciążenie fazy S</translation>
    </message>
    <message>
        <source>Loading Of T</source>
        <translation>Obciążenie fazy T</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Charge Current</source>
        <translation>Prąd ładowania</translation>
    </message>
    <message>
        <source>C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>Częstotliwość obejścia</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>Częstotliwość wyjściowa</translation>
    </message>
    <message>
        <source>Run Stop</source>
        <translation>Zatrzymany</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>Pracuje</translation>
    </message>
    <message>
        <source>Rectifier Status</source>
        <translation>Stan prostownika</translation>
    </message>
    <message>
        <source>Battery Charging Status</source>
        <translation>Stan ładowania baterii</translation>
    </message>
    <message>
        <source>Float Charge</source>
        <translation>Ładowanie buforowe</translation>
    </message>
    <message>
        <source>Boost Charge</source>
        <translation>Ładowanie przyspieszone</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>Stan systemu</translation>
    </message>
    <message>
        <source>AC Normal</source>
        <translation>Zasilanie AC prawidłowe</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Zasilanie z baterii</translation>
    </message>
    <message>
        <source>Three in Three out</source>
        <translation>Wejście 3-fazowe, wyjście 3-fazowe</translation>
    </message>
    <message>
        <source>Three in One out</source>
        <translation>Wejście 3-fazowe, wyjście 1-fazowe</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Niski poziom baterii</translation>
    </message>
    <message>
        <source>Low Battery Shutdown</source>
        <translation>Wyłączenie z powodu niskiego poziomu baterii</translation>
    </message>
    <message>
        <source>Rectifier Rotation Error</source>
        <translation>Błąd kolejności faz prostownika</translation>
    </message>
    <message>
        <source>Inverter Status</source>
        <translation>Stan falownika</translation>
    </message>
    <message>
        <source>Static Switch Status</source>
        <translation>Stan przełącznika statycznego</translation>
    </message>
    <message>
        <source>Bypass AC Status</source>
        <translation>Stan zasilania obejścia</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Nieprawidłowy</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Prawidłowy</translation>
    </message>
    <message>
        <source>Bypass Breaker Status</source>
        <translation>Stan wyłącznika obejścia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Rozwarty</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zwarty</translation>
    </message>
    <message>
        <source>Bypass Frequency Fail</source>
        <translation>Nieprawidłowa częstotliwość obejścia</translation>
    </message>
    <message>
        <source>Short Circuit Shutdown</source>
        <translation>Wyłączenie z powodu zwarcia</translation>
    </message>
    <message>
        <source>Over Temperature Shutdown</source>
        <translation>Wyłączenie z powodu przegrzania</translation>
    </message>
    <message>
        <source>Fail Shutdown</source>
        <translation>Wyłączenie z powodu awarii</translation>
    </message>
    <message>
        <source>Over Load Shutdown</source>
        <translation>Wyłączenie z powodu przeciążenia</translation>
    </message>
    <message>
        <source>Bypass Breaker on Shutdown</source>
        <translation>Wyłączenie z powodu zwartego wyłącznika obejścia</translation>
    </message>
    <message>
        <source>High DC Shutdown</source>
        <translation>Wyłączenie z powodu zbyt wysokiego napięcia DC</translation>
    </message>
    <message>
        <source>EPO</source>
        <translation>Wyłączenie awaryjne</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Awaria</translation>
    </message>
    <message>
        <source>Rect. Voltage</source>
        <translation>Napięcie prostownika</translation>
    </message>
    <message>
        <source>Rect. Frequency</source>
        <translation>Częstotliwość prostownika</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>Napięcie obejścia</translation>
    </message>
    <message>
        <source>Power Rating</source>
        <translation>Moc znamionowa</translation>
    </message>
    <message>
        <source>Buzzer alarm close</source>
        <translation>Alarm dźwiękowy wyłączony</translation>
    </message>
    <message>
        <source>Buzzer alarm turn on</source>
        <translation>Alarm dźwiękowy włączony</translation>
    </message>
    <message>
        <source>Shutdown mode inactive</source>
        <translation>Tryb wyłączania nieaktywny</translation>
    </message>
    <message>
        <source>Shutdown mode active</source>
        <translation>Tryb wyłączania aktywny</translation>
    </message>
    <message>
        <source>Test in progress disappeared</source>
        <translation>Test zakończony</translation>
    </message>
    <message>
        <source>Test in progress happen</source>
        <translation>Test rozpoczęty</translation>
    </message>
    <message>
        <source>Online UPS</source>
        <translation>UPS on-line</translation>
    </message>
    <message>
        <source>Backup UPS</source>
        <translation>UPS rezerwowy</translation>
    </message>
    <message>
        <source>UPS normal</source>
        <translation>UPS sprawny</translation>
    </message>
    <message>
        <source>UPS fault</source>
        <translation>Awaria UPS</translation>
    </message>
    <message>
        <source>UPS inverter mode</source>
        <translation>UPS w trybie falownika</translation>
    </message>
    <message>
        <source>UPS bypass mode</source>
        <translation>UPS w trybie obejścia</translation>
    </message>
    <message>
        <source>Battery voltage normal</source>
        <translation>Napięcie baterii prawidłowe</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>Niskie napięcie baterii</translation>
    </message>
    <message>
        <source>Utility supply normal</source>
        <translation>Zasilanie sieciowe przywrócone</translation>
    </message>
    <message>
        <source>Utility supply fault</source>
        <translation>Awaria zasilania sieciowego</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Rectifier run stop</source>
        <translation>Prostownik zatrzymany</translation>
    </message>
    <message>
        <source>Rectifier operating</source>
        <translation>Prostownik pracuje</translation>
    </message>
    <message>
        <source>Battery float charge</source>
        <translation>Ładowanie buforowe baterii</translation>
    </message>
    <message>
        <source>Battery boost charge</source>
        <translation>Ładowanie przyspieszone baterii</translation>
    </message>
    <message>
        <source>Systen AC normal</source>
        <translation>Zasilanie AC systemu prawidłowe</translation>
    </message>
    <message>
        <source>System backup up</source>
        <translation>System zasilany z baterii</translation>
    </message>
    <message>
        <source>Three in three out</source>
        <translation>Wejście 3-fazowe, wyjście 3-fazowe</translation>
    </message>
    <message>
        <source>Three in one out</source>
        <translation>Wejście 3-fazowe, wyjście 1-fazowe</translation>
    </message>
    <message>
        <source>Battery normal</source>
        <translation>Bateria sprawna</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Niski poziom baterii</translation>
    </message>
    <message>
        <source>Low battery shutdown disappeared</source>
        <translation>Wyłączenie z powodu niskiego poziomu baterii ustąpiło</translation>
    </message>
    <message>
        <source>Low battery shutdown happen</source>
        <translation>Wyłączenie z powodu niskiego poziomu baterii</translation>
    </message>
    <message>
        <source>Rectifier rotation error disappeared</source>
        <translation>Błąd kolejności faz prostownika ustąpił</translation>
    </message>
    <message>
        <source>Rectifier rotation error happen</source>
        <translation>Błąd kolejności faz prostownika</translation>
    </message>
    <message>
        <source>Inverter run stop</source>
        <translation>Falownik zatrzymany</translation>
    </message>
    <message>
        <source>Inverter operating</source>
        <translation>Falownik pracuje</translation>
    </message>
    <message>
        <source>Static switch in bypass mode</source>
        <translation>Przełącznik statyczny w trybie obejścia</translation>
    </message>
    <message>
        <source>Static switch in inverter mode</source>
        <translation>Przełącznik statyczny w trybie falownika</translation>
    </message>
    <message>
        <source>Bypass AC abnormal</source>
        <translation>Zasilanie obejścia nieprawidłowe</translation>
    </message>
    <message>
        <source>Bypass AC normal</source>
        <translation>Zasilanie obejścia prawidłowe</translation>
    </message>
    <message>
        <source>Bypass breaker open</source>
        <translation>Wyłącznik obejścia rozwarty</translation>
    </message>
    <message>
        <source>Bypass breaker on</source>
        <translation>Wyłącznik obejścia zwarty</translation>
    </message>
    <message>
        <source>Bypass frequency normal</source>
        <translation>Częstotliwość obejścia prawidłowa</translation>
    </message>
    <message>
        <source>Bypass frequency abnormal</source>
        <translation>Częstotliwość obejścia nieprawidłowa</translation>
    </message>
    <message>
        <source>Short circuit shutdown disappeared</source>
        <translation>Wyłączenie z powodu zwarcia ustąpiło</translation>
    </message>
    <message>
        <source>Short circuit shutdown happen</source>
        <translation>Wyłączenie z powodu zwarcia</translation>
    </message>
    <message>
        <source>Over temperature shutdown disappeared</source>
        <translation>Wyłączenie z powodu przegrzania ustąpiło</translation>
    </message>
    <message>
        <source>Over temperature shutdown happen</source>
        <translation>Wyłączenie z powodu przegrzania</translation>
    </message>
    <message>
        <source>Fail shutdown disappeared</source>
        <translation>Wyłączenie z powodu awarii ustąpiło</translation>
    </message>
    <message>
        <source>Fail shutdown happen</source>
        <translation>Wyłączenie z powodu awarii</translation>
    </message>
    <message>
        <source>Over load shutdown disappeared</source>
        <translation>Wyłączenie z powodu przeciążenia ustąpiło</translation>
    </message>
    <message>
        <source>Over load shutdown happen</source>
        <translation>Wyłączenie z powodu przeciążenia</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown disappeared</source>
        <translation>Wyłączenie z powodu zwartego wyłącznika obejścia ustąpiło</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown happen</source>
        <translation>Wyłączenie z powodu zwartego wyłącznika obejścia</translation>
    </message>
    <message>
        <source>High DC disappeared</source>
        <translation>Zbyt wysokie napięcie DC ustąpiło</translation>
    </message>
    <message>
        <source>High DC happen</source>
        <translation>Zbyt wysokie napięcie DC</translation>
    </message>
    <message>
        <source>EPO disappeared</source>
        <translation>Wyłączenie awaryjne ustąpiło</translation>
    </message>
    <message>
        <source>EPO happen</source>
        <translation>Wyłączenie awaryjne</translation>
    </message>
    <message>
        <source>Utility normal</source>
        <translation>Sieć prawidłowa</translation>
    </message>
    <message>
        <source>Utility fail</source>
        <translation>Zanik sieci</translation>
    </message>
    <message>
        <source>Shutdown inactive</source>
        <translation>Wyłączanie nieaktywne</translation>
    </message>
    <message>
        <source>Shutdown active</source>
        <translation>Wyłączanie aktywne</translation>
    </message>
    <message>
        <source>Battery test command</source>
        <translation>Polecenie testu baterii</translation>
    </message>
    <message>
        <source>Buzzer close command</source>
        <translation>Polecenie wyłączenia brzęczyka</translation>
    </message>
    <message>
        <source>Cancel test command</source>
        <translation>Polecenie anulowania testu</translation>
    </message>
    <message>
        <source>Cancel shutdown command</source>
        <translation>Polecenie anulowania wyłączenia</translation>
    </message>
    <message>
        <source>UPS shutdown command</source>
        <translation>Polecenie wyłączenia UPS</translation>
    </message>
    <message>
        <source>UPS standby command</source>
        <translation>Polecenie przejścia UPS w stan czuwania</translation>
    </message>
    <message>
        <source>Schedule start UPS command</source>
        <translation>Zaplanowane polecenie włączenia UPS</translation>
    </message>
    <message>
        <source>Schedule shutdown UPS command</source>
        <translation>Zaplanowane polecenie wyłączenia UPS</translation>
    </message>
    <message>
        <source>Schedule test command</source>
        <translation>Zaplanowane polecenie testu</translation>
    </message>
    <message>
        <source>UPS connected</source>
        <translation>UPS połączony</translation>
    </message>
    <message>
        <source>UPS unconnected</source>
        <translation>UPS niepołączony</translation>
    </message>
    <message>
        <source>This is test SMS!</source>
        <translation>To jest testowy SMS!</translation>
    </message>
    <message>
        <source>This is test Email</source>
        <translation>To jest testowy e-mail</translation>
    </message>
    <message>
        <source>Shutdown OS</source>
        <translation>Zamknięcie systemu operacyjnego</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>Nie udało się otworzyć</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail wysłany pomyślnie</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Nie udało się wysłać e-maila</translation>
    </message>
    <message>
        <source>Schedule countdown start</source>
        <translation>Rozpoczęto zaplanowane odliczanie</translation>
    </message>
    <message>
        <source>Schedule countdown cancel</source>
        <translation>Anulowano zaplanowane odliczanie</translation>
    </message>
    <message>
        <source>Auto startingup set success</source>
        <translation>Automatyczne uruchamianie ustawione pomyślnie</translation>
    </message>
    <message>
        <source>Auto startingup set failed</source>
        <translation>Nie udało się ustawić automatycznego uruchamiania</translation>
    </message>
    <message>
        <source>Auto startingup power set success</source>
        <translation>Moc automatycznego uruchamiania ustawiona pomyślnie</translation>
    </message>
    <message>
        <source>Auto startingup power set failed</source>
        <translation>Nie udało się ustawić mocy automatycznego uruchamiania</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set success</source>
        <translation>Opóźnienie automatycznego uruchamiania ustawione pomyślnie</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set failed</source>
        <translation>Nie udało się ustawić opóźnienia automatycznego uruchamiania</translation>
    </message>
    <message>
        <source>Auto shutdown set success</source>
        <translation>Automatyczne wyłączanie ustawione pomyślnie</translation>
    </message>
    <message>
        <source>Auto shutdown set failed</source>
        <translation>Nie udało się ustawić automatycznego wyłączania</translation>
    </message>
    <message>
        <source>Auto shutdown power set success</source>
        <translation>Moc automatycznego wyłączania ustawiona pomyślnie</translation>
    </message>
    <message>
        <source>Auto shutdown power set failed</source>
        <translation>Nie udało się ustawić mocy automatycznego wyłączania</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set success</source>
        <translation>Opóźnienie automatycznego wyłączania ustawione pomyślnie</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set failed</source>
        <translation>Nie udało się ustawić opóźnienia automatycznego wyłączania</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Okno główne</translation>
    </message>
    <message>
        <source>Number of Battery</source>
        <translation>Liczba baterii</translation>
    </message>
    <message>
        <source>Group of Battery</source>
        <translation>Liczba grup baterii</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Plik dziennika</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Zamknięte pliki</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;No Communication&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Brak komunikacji&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=yellow&gt;Connecting&lt;/font&gt;</source>
        <translation>&lt;font color=yellow&gt;Łączenie&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Błąd komunikacji&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Open Failed&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Nie udało się otworzyć&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Battery Discharge Time</source>
        <translation>Czas rozładowania baterii</translation>
    </message>
    <message>
        <source>Shutdown System Countdown</source>
        <translation>Odliczanie do zamknięcia systemu</translation>
    </message>
    <message>
        <source>Battery Remaining Time</source>
        <translation>Pozostały czas pracy baterii</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Run Time:</source>
        <translation>Czas pracy:</translation>
    </message>
    <message>
        <source>Run time:</source>
        <translation>Czas pracy:</translation>
    </message>
    <message>
        <source>SMS:</source>
        <translation>SMS:</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>Port szeregowy zamknięty</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Serial port open failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Nie udało się otworzyć portu szeregowego&lt;/font&gt;</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>Brak karty SIM</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>Karta SIM niezarejestrowana w sieci</translation>
    </message>
    <message>
        <source>Modem connection failure</source>
        <translation>Błąd połączenia z modemem</translation>
    </message>
    <message>
        <source>Modem connection successful</source>
        <translation>Modem połączony</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Mi&amp;nimalizuj</translation>
    </message>
    <message>
        <source>About(&amp;A)</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Resume(&amp;R)</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Exit(&amp;Q)</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Do you want to exit </source>
        <translation>Czy chcesz zamknąć program </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Data View</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Curve View</source>
        <translation>Wykresy</translation>
    </message>
    <message>
        <source>Rate View</source>
        <translation>Znamionowe</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>State View</source>
        <translation>Stan</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tip</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>The application is running!</source>
        <translation>Aplikacja jest już uruchomiona!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>d:</translation>
    </message>
</context>
<context>
    <name>RDSingleForm</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>Brak komunikacji</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Successful Communication</source>
        <translation>Komunikacja nawiązana</translation>
    </message>
    <message>
        <source>Communication Failure</source>
        <translation>Błąd komunikacji</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Rozłączanie</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation>Dzień,</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>Stan komunikacji</translation>
    </message>
</context>
<context>
    <name>RDThreeForm</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Input Voltage</source>
        <translation>Napięcie wejściowe</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>Częstotliwość wejściowa</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>Napięcie wyjściowe</translation>
    </message>
    <message>
        <source>Load Percentage</source>
        <translation>Obciążenie procentowe</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>Częstotliwość wyjściowa</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>Napięcie obejścia</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>Częstotliwość obejścia</translation>
    </message>
</context>
<context>
    <name>RTSingleGraphForm</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>RTStateForm</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>Brak komunikacji</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Rozłączanie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>Stan komunikacji</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Stan akumulatora</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>Tryb obejścia</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>Tryb akumulatorowy</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>Tryb sieciowy</translation>
    </message>
    <message>
        <source>Battery Normal</source>
        <translation>Akumulator sprawny</translation>
    </message>
</context>
<context>
    <name>RTThreeGraphForm</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Input Information</source>
        <translation>Dane wejścia</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Output Information</source>
        <translation>Dane wyjścia</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Obejście</translation>
    </message>
    <message>
        <source>Bypass Information</source>
        <translation>Dane obejścia</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Obciążenie</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Poziom obciążenia</translation>
    </message>
</context>
<context>
    <name>RateForm</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informacje o urządzeniu</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>Wartości znamionowe</translation>
    </message>
    <message>
        <source>Output Source</source>
        <translation>Źródło wyjścia</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>Tryb bateryjny</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>Tryb sieciowy</translation>
    </message>
</context>
<context>
    <name>SMSDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>SMS Communication</source>
        <translation>Komunikacja SMS</translation>
    </message>
    <message>
        <source>Communication Status</source>
        <translation>Stan komunikacji</translation>
    </message>
    <message>
        <source>Module Type</source>
        <translation>Model modułu</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Module Manufacturers</source>
        <translation>Producent modułu</translation>
    </message>
    <message>
        <source>The Signal Quality</source>
        <translation>Jakość sygnału</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>Short Message Center Address</source>
        <translation>Adres centrum wiadomości</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>Port szeregowy zamknięty</translation>
    </message>
    <message>
        <source>Serial port open failure</source>
        <translation>Nie udało się otworzyć portu szeregowego</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>Brak karty SIM</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>Karta SIM niezarejestrowana w sieci</translation>
    </message>
    <message>
        <source>Communication OK</source>
        <translation>Komunikacja OK</translation>
    </message>
</context>
<context>
    <name>ShutdownCountdown</name>
    <message>
        <source>Utility supply fault</source>
        <translation>Awaria zasilania sieciowego</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>Niskie napięcie baterii</translation>
    </message>
    <message>
        <source>Schedule shutdown</source>
        <translation>Zaplanowane wyłączenie</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low</source>
        <translation>Awaria zasilania sieciowego
Niskie napięcie baterii</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault</source>
        <translation>Niskie napięcie baterii
Awaria zasilania sieciowego</translation>
    </message>
    <message>
        <source>Battery voltage low
Schedule shutdown</source>
        <translation>Niskie napięcie baterii
Zaplanowane wyłączenie</translation>
    </message>
    <message>
        <source>Schedule shutdown
Battery voltage low</source>
        <translation>Zaplanowane wyłączenie
Niskie napięcie baterii</translation>
    </message>
    <message>
        <source>Utility supply fault
Schedule shutdown</source>
        <translation>Awaria zasilania sieciowego
Zaplanowane wyłączenie</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply fault</source>
        <translation>Zaplanowane wyłączenie
Awaria zasilania sieciowego</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault
Schedule shutdown</source>
        <translation>Niskie napięcie baterii
Awaria zasilania sieciowego
Zaplanowane wyłączenie</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low
Schedule shutdown</source>
        <translation>Awaria zasilania sieciowego
Niskie napięcie baterii
Zaplanowane wyłączenie</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply
Schedule shutdown</source>
        <translation>Niskie napięcie baterii
Awaria zasilania sieciowego
Zaplanowane wyłączenie</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply
Battery voltage low</source>
        <translation>Zaplanowane wyłączenie
Awaria zasilania sieciowego
Niskie napięcie baterii</translation>
    </message>
    <message>
        <source>Alarm Dialog</source>
        <translation>Okno alarmu</translation>
    </message>
</context>
<context>
    <name>SmartHomeMsg</name>
    <message>
        <source>Shutdown countdown:</source>
        <translation>Odliczanie do wyłączenia:</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation> d </translation>
    </message>
    <message>
        <source>%1:%2:%3</source>
        <translation>%1:%2:%3</translation>
    </message>
</context>
<context>
    <name>Smtp</name>
    <message>
        <source>Date/Time</source>
        <translation>Data/Godzina</translation>
    </message>
    <message>
        <source>InputVolt</source>
        <translation>Napięcie wejściowe</translation>
    </message>
    <message>
        <source>InputUnnormalVolt</source>
        <translation>Nieprawidłowe napięcie wejściowe</translation>
    </message>
    <message>
        <source>OutputVolt</source>
        <translation>Napięcie wyjściowe</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Obciążenie</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>Częstotliwość wejściowa</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>Napięcie akumulatora</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>Pojemność akumulatora</translation>
    </message>
    <message>
        <source>BatRemainingtime</source>
        <translation>Pozostały czas pracy akumulatora</translation>
    </message>
    <message>
        <source>InputVoltR</source>
        <translation>Napięcie wejściowe R</translation>
    </message>
    <message>
        <source>InputVoltS</source>
        <translation>Napięcie wejściowe S</translation>
    </message>
    <message>
        <source>InputVoltT</source>
        <translation>Napięcie wejściowe T</translation>
    </message>
    <message>
        <source>BypassVoltR</source>
        <translation>Napięcie bypassu R</translation>
    </message>
    <message>
        <source>BypassVoltS</source>
        <translation>Napięcie bypassu S</translation>
    </message>
    <message>
        <source>BypassVoltT</source>
        <translation>Napięcie bypassu T</translation>
    </message>
    <message>
        <source>OutputVoltR</source>
        <translation>Napięcie wyjściowe R</translation>
    </message>
    <message>
        <source>OutputVoltS</source>
        <translation>Napięcie wyjściowe S</translation>
    </message>
    <message>
        <source>OutputVoltT</source>
        <translation>Napięcie wyjściowe T</translation>
    </message>
    <message>
        <source>LoadR</source>
        <translation>Obciążenie R</translation>
    </message>
    <message>
        <source>LoadS</source>
        <translation>Obciążenie S</translation>
    </message>
    <message>
        <source>LoadT</source>
        <translation>Obciążenie T</translation>
    </message>
    <message>
        <source>BatRemainTime</source>
        <translation>Pozostały czas pracy akumulatora</translation>
    </message>
    <message>
        <source>BatDisChargeCur</source>
        <translation>Prąd rozładowania akumulatora</translation>
    </message>
    <message>
        <source>BypassFreq</source>
        <translation>Częstotliwość bypassu</translation>
    </message>
    <message>
        <source>OutputFreq</source>
        <translation>Częstotliwość wyjściowa</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Zdarzenie</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Current page:</source>
        <translation>Bieżąca strona:</translation>
    </message>
    <message>
        <source>All pages:0</source>
        <translation>Wszystkich stron:0</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Razem: </translation>
    </message>
    <message>
        <source>pages</source>
        <translation> str.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>ThreeRateForm</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informacje o urządzeniu</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>Wartości znamionowe</translation>
    </message>
</context>
<context>
    <name>email</name>
    <message>
        <source>UPS Report</source>
        <translation>Raport UPS</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Log Event:</source>
        <translation>Zdarzenie w dzienniku:</translation>
    </message>
</context>
<context>
    <name>serial</name>
    <message>
        <source>Send</source>
        <translation>Nadawanie</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbiór</translation>
    </message>
</context>
<context>
    <name>sms_thread</name>
    <message>
        <source>Receive</source>
        <translation>Odbiór</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wysyłanie</translation>
    </message>
</context>
</TS>
