<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Corvane UPS monitor</source>
        <translation>Monitor UPS Corvane</translation>
    </message>
    <message>
        <source>Watches one UPS and shuts the computer down safely.</source>
        <translation>Nadzoruje jeden zasilacz UPS i bezpiecznie wyłącza komputer.</translation>
    </message>
    <message>
        <source>&lt;u&gt;User Manual&lt;/u&gt;</source>
        <translation>&lt;u&gt;Instrukcja obsługi&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Quick Set</source>
        <translation>Szybka konfiguracja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Shows the UPS&apos;s readings and events, keeps their logs and runs the shutdown settings of the monitor.</source>
        <translation>Pokazuje odczyty i zdarzenia zasilacza UPS, prowadzi ich dzienniki i wykonuje ustawienia wyłączania monitora.</translation>
    </message>
    <message>
        <source>The user manual %1 could not be opened.</source>
        <translation>Nie udało się otworzyć instrukcji obsługi %1.</translation>
    </message>
    <message>
        <source>The user manual is not installed: %1 was not found.</source>
        <translation>Instrukcja obsługi nie jest zainstalowana: nie znaleziono %1.</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Instrukcja obsługi</translation>
    </message>
</context>
<context>
    <name>AlarmPopup</name>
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
    <name>AuthDialog</name>
    <message>
        <source>Login Information</source>
        <translation>Dane logowania</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Nazwa konta:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Use a Secure Password Authentication</source>
        <translation>Użyj bezpiecznego uwierzytelniania hasłem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>The content can&apos;t be empty,the length is not more than 100.</source>
        <translation>Pole nie może być puste; najwyżej 100 znaków.</translation>
    </message>
    <message>
        <source>The content can&apos;t be empty,the length is not more than 32.</source>
        <translation>Pole nie może być puste; najwyżej 32 znaki.</translation>
    </message>
</context>
<context>
    <name>BatterySetDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Tip:Used to calculate the battery remaining capacity and remaining time</source>
        <translation>Wskazówka: służy do obliczania pozostałej pojemności i pozostałego czasu pracy baterii</translation>
    </message>
    <message>
        <source>Group of Battery </source>
        <translation>Liczba grup baterii </translation>
    </message>
    <message>
        <source>(Input Range:1~99)</source>
        <translation>(Zakres:1~99)</translation>
    </message>
    <message>
        <source>Number of Battery</source>
        <translation>Liczba baterii</translation>
    </message>
    <message>
        <source>Enable Battery Remain Time Estimate</source>
        <translation>Włącz szacowanie pozostałego czasu pracy baterii</translation>
    </message>
    <message>
        <source>Basic Parameter</source>
        <translation>Parametry podstawowe</translation>
    </message>
    <message>
        <source>UPS Power(KVA)</source>
        <translation>Moc UPS(KVA)</translation>
    </message>
    <message>
        <source>(Input Range:0.1~1000)</source>
        <translation>(Zakres:0.1~1000)</translation>
    </message>
    <message>
        <source>Battery Rated Capacity(Ah)</source>
        <translation>Pojemność znamionowa baterii(Ah)</translation>
    </message>
    <message>
        <source>(Input Range:1~250)</source>
        <translation>(Zakres:1~250)</translation>
    </message>
    <message>
        <source>Date of Battery Installation</source>
        <translation>Data instalacji baterii</translation>
    </message>
    <message>
        <source>(YYYY/MM/DD)</source>
        <translation>(RRRR/MM/DD)</translation>
    </message>
    <message>
        <source>Cell Battery Full Charge Voltage(V)</source>
        <translation>Napięcie pełnego naładowania jednej baterii(V)</translation>
    </message>
    <message>
        <source>(Input Range:0.01~99.99) </source>
        <translation>(Zakres:0.01~99.99) </translation>
    </message>
    <message>
        <source>Cell Battery End of Discharge Voltage(V)</source>
        <translation>Napięcie końca rozładowania jednej baterii(V)</translation>
    </message>
    <message>
        <source>Battery Boost Time(Min)</source>
        <translation>Czas ładowania wyrównawczego(min)</translation>
    </message>
    <message>
        <source>Battery Float Time(Min)</source>
        <translation>Czas ładowania buforowego(min)</translation>
    </message>
    <message>
        <source>Constant Current Discharge Table</source>
        <translation>Tabela rozładowania stałym prądem</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślna</translation>
    </message>
    <message>
        <source>User-Defined</source>
        <translation>Własna</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>ClearDialog</name>
    <message>
        <source>Delete</source>
        <translation>Usunąć</translation>
    </message>
    <message>
        <source>Records?</source>
        <translation>zapisy?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>One Month Ago</source>
        <translation>Starsze niż miesiąc</translation>
    </message>
    <message>
        <source>Three Month Ago</source>
        <translation>Starsze niż trzy miesiące</translation>
    </message>
    <message>
        <source>Six Month Ago</source>
        <translation>Starsze niż sześć miesięcy</translation>
    </message>
    <message>
        <source>One Year Ago</source>
        <translation>Starsze niż rok</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>Are you sure to delete one month ago record?</source>
        <translation>Czy na pewno usunąć zapisy starsze niż miesiąc?</translation>
    </message>
    <message>
        <source>Are you sure to delete three month ago record?</source>
        <translation>Czy na pewno usunąć zapisy starsze niż trzy miesiące?</translation>
    </message>
    <message>
        <source>Are you sure to delete six month ago record?</source>
        <translation>Czy na pewno usunąć zapisy starsze niż sześć miesięcy?</translation>
    </message>
    <message>
        <source>Are you sure to delete one year ago record?</source>
        <translation>Czy na pewno usunąć zapisy starsze niż rok?</translation>
    </message>
    <message>
        <source>Are you sure to delete all record?</source>
        <translation>Czy na pewno usunąć wszystkie zapisy?</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>The Last Shutdown Time:</source>
        <translation>Ostatnie wyłączenie:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The Last Number(s) of Closed File:</source>
        <translation>Pliki zamknięte ostatnio:</translation>
    </message>
    <message>
        <source>The Last Number(s) of Saved File:</source>
        <translation>Pliki zapisane ostatnio:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ConstantPowerDischargeTableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Constant Power Discharge Table</source>
        <translation>Tabela rozładowania stałą mocą</translation>
    </message>
    <message>
        <source>If there is no corresponding parameter, use the value 0</source>
        <translation>Jeśli brak odpowiedniego parametru, wpisz 0</translation>
    </message>
    <message>
        <source>Time(min)</source>
        <translation>Czas(min)</translation>
    </message>
    <message>
        <source>Watts(w)</source>
        <translation>Moc(W)</translation>
    </message>
    <message>
        <source>Constant Power Discharge Table Effective Number </source>
        <translation>Liczba obowiązujących wierszy tabeli rozładowania </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>The set num beyond 2-20,please change it!</source>
        <translation>Podana liczba jest poza zakresem 2-20, zmień ją!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ControlDialog</name>
    <message>
        <source>UPS Control</source>
        <translation>Sterowanie UPS</translation>
    </message>
    <message>
        <source>Battery Test 10 Seconds</source>
        <translation>Test baterii 10 sekund</translation>
    </message>
    <message>
        <source>Battery Low Voltage Test</source>
        <translation>Test do niskiego napięcia baterii</translation>
    </message>
    <message>
        <source>Switch Buzzer</source>
        <translation>Przełącz brzęczyk</translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation>Anuluj test</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Anuluj wyłączenie</translation>
    </message>
    <message>
        <source>Battery Test</source>
        <translation>Test baterii</translation>
    </message>
    <message>
        <source>(1-99) Minute(s)</source>
        <translation>(1-99) min</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS</source>
        <translation>Wyłącz system i UPS</translation>
    </message>
    <message>
        <source>Auto starting up and shutdown</source>
        <translation>Automatyczne włączanie i wyłączanie</translation>
    </message>
    <message>
        <source>power rate:</source>
        <translation>Moc znamionowa:</translation>
    </message>
    <message>
        <source>KVA</source>
        <translation>kVA</translation>
    </message>
    <message>
        <source>Auto starting up</source>
        <translation>Automatyczne włączanie</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>set</source>
        <translation>ustaw</translation>
    </message>
    <message>
        <source>starting up power:</source>
        <translation>Moc włączenia:</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>starting up delay:</source>
        <translation>Opóźnienie włączenia:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>Automatyczne wyłączanie</translation>
    </message>
    <message>
        <source>shutdown power:</source>
        <translation>Moc wyłączenia:</translation>
    </message>
    <message>
        <source>shutdown delay:</source>
        <translation>Opóźnienie wyłączenia:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Battery test 10 seconds ?</source>
        <translation>Test baterii 10 sekund?</translation>
    </message>
    <message>
        <source>Battery low voltage test ?</source>
        <translation>Test do niskiego napięcia baterii?</translation>
    </message>
    <message>
        <source>Switch buzzer?</source>
        <translation>Przełączyć brzęczyk?</translation>
    </message>
    <message>
        <source>Cancel test ?</source>
        <translation>Anulować test?</translation>
    </message>
    <message>
        <source>Cancel shutdown ?</source>
        <translation>Anulować wyłączenie?</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Test baterii</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS ?
Tip:you had checked shutdown parameters 
in &apos;Settings&apos; before execute the command </source>
        <translation>Wyłączyć system i UPS?
Wskazówka: przed wykonaniem polecenia sprawdź
parametry wyłączania w oknie „Opcje” </translation>
    </message>
    <message>
        <source>Tip:some machines don&apos;t support for those command!</source>
        <translation>Wskazówka: niektóre urządzenia nie obsługują tych poleceń!</translation>
    </message>
    <message>
        <source>Tip:The function support for high frequency series only and work on Bypass or Standby mode!</source>
        <translation>Wskazówka: funkcja działa tylko w serii wysokiej częstotliwości, w trybie bypass lub czuwania!</translation>
    </message>
    <message>
        <source>the value out of range %1~%2 </source>
        <translation>Wartość poza zakresem %1~%2 </translation>
    </message>
    <message>
        <source>This UPS link has no cancel command. The UPS still turns its output off when its delay runs out, and a power-off that has begun still comes before that.</source>
        <translation>To połączenie z UPS-em nie ma polecenia anulowania. UPS i tak wyłączy wyjście po upływie opóźnienia, a rozpoczęte wyłączanie komputera i tak nastąpi wcześniej.</translation>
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
    <name>DateField</name>
    <message>
        <source>Binary data</source>
        <translation>Dane binarne</translation>
    </message>
</context>
<context>
    <name>DatedLogPage</name>
    <message>
        <source>Select Date:</source>
        <translation>Wybierz datę:</translation>
    </message>
    <message>
        <source>Clear </source>
        <translation>Wyczyść </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>file open failed</source>
        <translation>nie udało się otworzyć pliku</translation>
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
    <name>EmailDialog</name>
    <message>
        <source>Email-enabled</source>
        <translation>E-mail włączony</translation>
    </message>
    <message>
        <source>Sender Set</source>
        <translation>Nadawca</translation>
    </message>
    <message>
        <source>Sender Display Name:</source>
        <translation>Nazwa wyświetlana nadawcy:</translation>
    </message>
    <message>
        <source>Sender Email Address:</source>
        <translation>Adres e-mail nadawcy:</translation>
    </message>
    <message>
        <source>SMTP Server Address:</source>
        <translation>Adres serwera SMTP:</translation>
    </message>
    <message>
        <source>SMTP Server Port:</source>
        <translation>Port serwera SMTP:</translation>
    </message>
    <message>
        <source>Server Requires Password Authentication</source>
        <translation>Serwer wymaga uwierzytelnienia hasłem</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Events Setting</source>
        <translation>Ustawienia zdarzeń</translation>
    </message>
    <message>
        <source>Sending Daily Data Report Time(HH:MM:SS)</source>
        <translation>Godzina wysyłania dziennego raportu danych (GG:MM:SS)</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>Sending Monthly Event Report Date</source>
        <translation>Dzień wysyłania miesięcznego raportu zdarzeń</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>The form of email user is error !</source>
        <translation>Nieprawidłowy format adresu e-mail!</translation>
    </message>
    <message>
        <source>Add Email Address</source>
        <translation>Dodaj adres e-mail</translation>
    </message>
    <message>
        <source>Modify Email Address</source>
        <translation>Zmień adres e-mail</translation>
    </message>
    <message>
        <source>Login Information</source>
        <translation>Dane logowania</translation>
    </message>
    <message>
        <source>The &quot;Sender Set&quot; tab can&apos;t be empty!</source>
        <translation>Pola „Nadawca” nie mogą być puste!</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Log Event:</source>
        <translation>Zdarzenie dziennika:</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Successfully send email !</source>
        <translation>E-mail został wysłany!</translation>
    </message>
    <message>
        <source>Send email failed,network error or configure error!</source>
        <translation>Nie udało się wysłać e-maila: błąd sieci lub konfiguracji!</translation>
    </message>
    <message>
        <source>The SMTP server port must be a number from 1 to 65535.</source>
        <translation>Port serwera SMTP musi być liczbą od 1 do 65535.</translation>
    </message>
</context>
<context>
    <name>EmailThread</name>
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
    <name>EmailUserDialog</name>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source> Repeat address!</source>
        <translation> Adres się powtarza!</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>The form of address is error !</source>
        <translation>Nieprawidłowy format adresu!</translation>
    </message>
</context>
<context>
    <name>EventLogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>Data/Godzina</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Event description</source>
        <translation>Opis zdarzenia</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Zdarzenie</translation>
    </message>
</context>
<context>
    <name>EventSetDialog</name>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Event Setting</source>
        <translation>Ustawienia zdarzeń</translation>
    </message>
</context>
<context>
    <name>LinkThread</name>
    <message>
        <source>Send</source>
        <translation>Nadawanie</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbiór</translation>
    </message>
    <message>
        <source>%1: permission denied; this user has no right to open it</source>
        <translation>%1: odmowa dostępu; ten użytkownik nie ma prawa go otworzyć</translation>
    </message>
    <message>
        <source>%1: permission denied; this user may open it after joining group &quot;%2&quot; and logging in again</source>
        <translation>%1: odmowa dostępu; ten użytkownik będzie mógł go otworzyć po dołączeniu do grupy „%2” i ponownym zalogowaniu</translation>
    </message>
    <message>
        <source>%1: the port does not exist; the device is unplugged or the name is wrong</source>
        <translation>%1: port nie istnieje; urządzenie jest odłączone lub nazwa jest błędna</translation>
    </message>
    <message>
        <source>%1: the port is busy; another program holds it</source>
        <translation>%1: port jest zajęty przez inny program</translation>
    </message>
    <message>
        <source>%1: the port is busy; %2 (process %3) holds it</source>
        <translation>%1: port jest zajęty; używa go %2 (proces %3)</translation>
    </message>
    <message>
        <source>%1: the port is busy; process %2 holds it</source>
        <translation>%1: port jest zajęty; używa go proces %2</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 is stale: its process %4 has ended; remove it as root, or restart the computer</source>
        <translation>%1: plik blokady %2 użytkownika %3 jest nieaktualny: jego proces %4 zakończył się; usuń go jako root lub uruchom ponownie komputer</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 is stale: its process %4 (%5) has ended; remove it as root, or restart the computer</source>
        <translation>%1: plik blokady %2 użytkownika %3 jest nieaktualny: jego proces %4 (%5) zakończył się; usuń go jako root lub uruchom ponownie komputer</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 names no process; if no other program uses the port, remove it (as root if need be) or restart the computer</source>
        <translation>%1: plik blokady %2 użytkownika %3 nie wskazuje żadnego procesu; jeśli żaden inny program nie używa portu, usuń go (w razie potrzeby jako root) lub uruchom ponownie komputer</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 cannot be read; if no other program uses the port, remove it (as root if need be) or restart the computer</source>
        <translation>%1: nie można odczytać pliku blokady %2 użytkownika %3; jeśli żaden inny program nie używa portu, usuń go (w razie potrzeby jako root) lub uruchom ponownie komputer</translation>
    </message>
    <message>
        <source>%1: the port cannot be opened: %2</source>
        <translation>%1: nie można otworzyć portu: %2</translation>
    </message>
</context>
<context>
    <name>LogPrintJob</name>
    <message>
        <source>Printing...</source>
        <translation>Drukowanie…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Tab 1</source>
        <translation>Karta 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Karta 2</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Dziennik zdarzeń</translation>
    </message>
    <message>
        <source>Data Log</source>
        <translation>Dziennik danych</translation>
    </message>
    <message>
        <source>SMS Log</source>
        <translation>Dziennik SMS</translation>
    </message>
    <message>
        <source>Debug Log</source>
        <translation>Dziennik debugowania</translation>
    </message>
    <message>
        <source>Available space:</source>
        <translation>Wolne miejsce:</translation>
    </message>
    <message>
        <source>Total space:</source>
        <translation>Całkowite miejsce:</translation>
    </message>
    <message>
        <source>Available space is less than 50M!</source>
        <translation>Wolne miejsce poniżej 50 MB!</translation>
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
        <translation>Napięcie wyj.</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Poziom obciążenia</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>Częstotliwość wej.</translation>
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
        <translation>Częstotliwość wyj.</translation>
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
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Zamykanie</translation>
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
        <translation>Wyłączenie systemu za</translation>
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
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Do you want to exit </source>
        <translation>Czy chcesz zamknąć program </translation>
    </message>
    <message>
        <source>%1 (demo)</source>
        <translation>%1 (demo)</translation>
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
    <message>
        <source>Schedule management</source>
        <translation>Zarządzanie harmonogramem</translation>
    </message>
    <message>
        <source>UPS Control</source>
        <translation>Sterowanie UPS</translation>
    </message>
    <message>
        <source>Serial port is the UPS&apos;s port</source>
        <translation>Port szeregowy jest portem UPS</translation>
    </message>
</context>
<context>
    <name>ParamSetDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Public Param</source>
        <translation>Parametry ogólne</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Wyłączanie</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Battery Remain Time Estimate</source>
        <translation>Szacowanie pozostałego czasu pracy baterii</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>The value of battery low voltage countdown not more than %1</source>
        <translation>Wartość odliczania przy niskim napięciu baterii nie może być większa niż %1</translation>
    </message>
    <message>
        <source>The SMS communication port and the UPS communication port can&apos;t be same !</source>
        <translation>Port komunikacyjny SMS i port komunikacyjny UPS nie mogą być takie same!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>The account and password of mail can not be empty!</source>
        <translation>Konto i hasło poczty nie mogą być puste!</translation>
    </message>
    <message>
        <source>The settings could not be written to the folder %1. They are in use now, but the next start will not have them.</source>
        <translation>Nie można zapisać ustawień w folderze %1. Obowiązują teraz, ale po następnym uruchomieniu ich nie będzie.</translation>
    </message>
    <message>
        <source>The settings were imported or restored and take effect when the program starts again. Until then nothing set in this dialog can be saved: OK closes it without saving, Cancel returns to it.</source>
        <translation>Ustawienia zostały zaimportowane lub przywrócone i zaczną obowiązywać po ponownym uruchomieniu programu. Do tego czasu niczego ustawionego w tym oknie nie można zapisać: OK zamyka je bez zapisywania, Anuluj wraca do niego.</translation>
    </message>
</context>
<context>
    <name>PowerOffReadiness</name>
    <message>
        <source>systemd-logind cannot be asked (%1)</source>
        <translation>nie można zapytać systemd-logind (%1)</translation>
    </message>
    <message>
        <source>systemd-logind cannot be asked</source>
        <translation>nie można zapytać systemd-logind</translation>
    </message>
    <message>
        <source>this user may not power the machine off</source>
        <translation>ten użytkownik nie może wyłączyć komputera</translation>
    </message>
    <message>
        <source>this user may power off only after typing a password</source>
        <translation>ten użytkownik może wyłączyć komputer dopiero po wpisaniu hasła</translation>
    </message>
    <message>
        <source>this system cannot power off</source>
        <translation>ten system nie może się wyłączyć</translation>
    </message>
    <message>
        <source>systemd-logind answers &quot;%1&quot;</source>
        <translation>systemd-logind odpowiada „%1”</translation>
    </message>
    <message>
        <source>A power-off would fail: %1</source>
        <translation>Wyłączenie nie powiedzie się: %1</translation>
    </message>
    <message>
        <source>The power-off failed</source>
        <translation>Wyłączenie nie powiodło się</translation>
    </message>
    <message>
        <source>The power-off failed: %1</source>
        <translation>Wyłączenie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>The shutdown guard cannot run</source>
        <translation>Nie można uruchomić strażnika wyłączania</translation>
    </message>
    <message>
        <source>The shutdown guard cannot run: %1</source>
        <translation>Nie można uruchomić strażnika wyłączania: %1</translation>
    </message>
    <message>
        <source>A power-off of the previous run is pending at %1</source>
        <translation>Wyłączenie z poprzedniego uruchomienia nastąpi o %1</translation>
    </message>
    <message>
        <source>A power-off of the previous run is pending at %1; Cancel Shutdown stops it once the UPS takes the cancel</source>
        <translation>Wyłączenie z poprzedniego uruchomienia nastąpi o %1; „Anuluj wyłączenie” je zatrzyma, gdy UPS przyjmie anulowanie</translation>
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
    <name>ScheduleDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Time schedule</source>
        <translation>Harmonogram tygodniowy</translation>
    </message>
    <message>
        <source>Special schedule</source>
        <translation>Harmonogram specjalny</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Next Time Shutdown:</source>
        <translation>Następne wyłączenie:</translation>
    </message>
    <message>
        <source>Next Time Startup:</source>
        <translation>Następne włączenie:</translation>
    </message>
    <message>
        <source>Next Time Selftest:</source>
        <translation>Następny autotest:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tip:can&apos;t alone setup time of startup UPS,and make sure that you had
setup shutdown parameters in Settings before schedule manager</source>
        <translation>Wskazówka: nie można zaplanować samego włączenia UPS; przed użyciem harmonogramu
ustaw parametry wyłączania w oknie „Opcje”</translation>
    </message>
    <message>
        <source>Time of shutdown</source>
        <translation>Godzina wyłączenia</translation>
    </message>
    <message>
        <source>Time of startup</source>
        <translation>Godzina włączenia</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Niedz.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Pon.</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>Wt.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Śr.</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>Czw.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Pt.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sob.</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Jednorazowo</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest </source>
        <translation>&lt;&lt;Autotest UPS </translation>
    </message>
    <message>
        <source>minute(s)&gt;&gt; </source>
        <translation>min&gt;&gt; </translation>
    </message>
    <message>
        <source>&lt;&lt;Start up UPS &gt;&gt;</source>
        <translation>&lt;&lt;Włącz UPS &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Shutdown UPS &gt;&gt;</source>
        <translation>&lt;&lt;Wyłącz UPS &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Low test &gt;&gt;</source>
        <translation>&lt;&lt;Test do niskiego napięcia &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest 10s&gt;&gt;</source>
        <translation>&lt;&lt;Autotest UPS 10 s&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Shut down UPS &gt;&gt;</source>
        <translation>&lt;&lt;Wyłącz UPS &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest 10s&gt;&gt; </source>
        <translation>&lt;&lt;Autotest UPS 10 s&gt;&gt; </translation>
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
    <name>ShutdownGuard</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 nie istnieje</translation>
    </message>
    <message>
        <source>%1 is not an executable file</source>
        <translation>%1 nie jest plikiem wykonywalnym</translation>
    </message>
</context>
<context>
    <name>ShutdownSettingsPage</name>
    <message>
        <source>Shutdown Parameters</source>
        <translation>Parametry wyłączania</translation>
    </message>
    <message>
        <source>When Mains Failure,Shut down OS in:</source>
        <translation>Przy zaniku sieci wyłącz system za:</translation>
    </message>
    <message>
        <source>Min(s)</source>
        <translation>min</translation>
    </message>
    <message>
        <source>(0-2880)</source>
        <translation>(0-2880)</translation>
    </message>
    <message>
        <source>When Battery Low Voltage,Shut down OS in:</source>
        <translation>Przy niskim napięciu baterii wyłącz system za:</translation>
    </message>
    <message>
        <source>(0-600)</source>
        <translation>(0-600)</translation>
    </message>
    <message>
        <source>Shutdown Operation System</source>
        <translation>Wyłącz system operacyjny</translation>
    </message>
    <message>
        <source>Shutdown UPS Output</source>
        <translation>Wyłącz wyjście UPS</translation>
    </message>
    <message>
        <source>Time to Shut down OS before UPS Turns off:</source>
        <translation>Czas na wyłączenie systemu przed wyłączeniem UPS:</translation>
    </message>
    <message>
        <source>Additional Parameters</source>
        <translation>Parametry dodatkowe</translation>
    </message>
    <message>
        <source>Select Path to Save All Open Documents</source>
        <translation>Wybierz ścieżkę zapisu wszystkich otwartych dokumentów</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Execute External Program</source>
        <translation>Uruchom program zewnętrzny</translation>
    </message>
    <message>
        <source>Max Running Time:</source>
        <translation>Maks. czas działania:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Select the path to save</source>
        <translation>Wybierz ścieżkę zapisu</translation>
    </message>
</context>
<context>
    <name>SinglePhaseAnalogPage</name>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Godzina</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>InputVolt(V)</source>
        <translation>Napięcie wejściowe (V)</translation>
    </message>
    <message>
        <source>InputUnnormalVolt(V)</source>
        <translation>Nieprawidłowe napięcie wejściowe (V)</translation>
    </message>
    <message>
        <source>OutputVolt(V)</source>
        <translation>Napięcie wyjściowe (V)</translation>
    </message>
    <message>
        <source>Load(%)</source>
        <translation>Obciążenie (%)</translation>
    </message>
    <message>
        <source>InputFreq(Hz)</source>
        <translation>Częstotliwość wejściowa (Hz)</translation>
    </message>
    <message>
        <source>BatteryVolt(V)</source>
        <translation>Napięcie baterii (V)</translation>
    </message>
    <message>
        <source>Temperature(C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>BatteryCapacity(%)</source>
        <translation>Pojemność baterii (%)</translation>
    </message>
    <message>
        <source>BatRemainingtime(M)</source>
        <translation>Pozostały czas baterii (min)</translation>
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
        <translation>Napięcie baterii</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>Pojemność baterii</translation>
    </message>
    <message>
        <source>BatRemainingtime</source>
        <translation>Pozostały czas baterii</translation>
    </message>
</context>
<context>
    <name>SinglePhaseCurveView</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>SinglePhaseDataView</name>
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
    <name>SmsDialog</name>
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
        <source>Serial port is the UPS&apos;s port</source>
        <translation>Port szeregowy jest portem UPS</translation>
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
    <name>SmsLogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>Data/Godzina</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Odbiorca</translation>
    </message>
    <message>
        <source>Event description</source>
        <translation>Opis zdarzenia</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Zdarzenie</translation>
    </message>
</context>
<context>
    <name>SmsPhoneDialog</name>
    <message>
        <source>Phone No:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Please input the phone number!</source>
        <translation>Wpisz numer telefonu!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The telephone number repeat!</source>
        <translation>Numer telefonu się powtarza!</translation>
    </message>
</context>
<context>
    <name>SmsSetDialog</name>
    <message>
        <source>SMS-enabled</source>
        <translation>SMS włączone</translation>
    </message>
    <message>
        <source>SMS Setting</source>
        <translation>Ustawienia SMS</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>Port komunikacyjny:</translation>
    </message>
    <message>
        <source>Modem Type:</source>
        <translation>Typ modemu:</translation>
    </message>
    <message>
        <source>Phone No</source>
        <translation>Numery telefonów</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Events Setting</source>
        <translation>Ustawienia zdarzeń</translation>
    </message>
    <message>
        <source>Test Phone No.:</source>
        <translation>Telefon testowy:</translation>
    </message>
    <message>
        <source>86</source>
        <translation>86</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>(Tip:Add country code before the phone number!)</source>
        <translation>(Wskazówka: dodaj kod kraju przed numerem telefonu!)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Add Phone Number</source>
        <translation>Dodaj numer telefonu</translation>
    </message>
    <message>
        <source>Modify Phone Number</source>
        <translation>Zmień numer telefonu</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>Please input country code before test phone NO.!</source>
        <translation>Wpisz kod kraju przed numerem testowym!</translation>
    </message>
    <message>
        <source>Please input the test phone NO.!</source>
        <translation>Wpisz testowy numer telefonu!</translation>
    </message>
</context>
<context>
    <name>SmsThread</name>
    <message>
        <source>Receive</source>
        <translation>Odbiór</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wysyłanie</translation>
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
    <name>SnmpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>SNMP Agent Settings</source>
        <translation>Ustawienia agenta SNMP</translation>
    </message>
    <message>
        <source>Startup SNMP Agent</source>
        <translation>Uruchamiaj agenta SNMP</translation>
    </message>
    <message>
        <source>Trap Notify</source>
        <translation>Powiadomienia trap</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Społeczność</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbieraj</translation>
    </message>
    <message>
        <source>mirelt</source>
        <translation>mirelt</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Tip: Community must be the same as with the host computer,or can&apos;t communicate&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Wskazówka: społeczność musi być taka sama jak na komputerze nadrzędnym, inaczej nie będzie łączności&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>Ip input error,Please input again!</source>
        <translation>Błędny adres IP, wpisz go ponownie!</translation>
    </message>
    <message>
        <source>IP repeat,Please input again!</source>
        <translation>Adres IP się powtarza, wpisz go ponownie!</translation>
    </message>
</context>
<context>
    <name>SysSetDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Port komunikacyjny</translation>
    </message>
    <message>
        <source>Monitor Mode:</source>
        <translation>Tryb monitorowania:</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>Port komunikacyjny:</translation>
    </message>
    <message>
        <source>Public Parameters</source>
        <translation>Parametry ogólne</translation>
    </message>
    <message>
        <source>Automatically Start</source>
        <translation>Uruchamiaj automatycznie</translation>
    </message>
    <message>
        <source>Automatic Startup,Running in the Tray.</source>
        <translation>Przy automatycznym uruchomieniu działaj w zasobniku.</translation>
    </message>
    <message>
        <source>Pop-up Alarm Box, Interval Time:</source>
        <translation>Okno alarmu, odstęp czasu:</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>(Minimum:10s)</source>
        <translation>(Minimum: 10 s)</translation>
    </message>
    <message>
        <source>Data Record Time:</source>
        <translation>Odstęp zapisu danych:</translation>
    </message>
    <message>
        <source>(Minimum:30s)</source>
        <translation>(Minimum: 30 s)</translation>
    </message>
    <message>
        <source>Close UPS Warning Time:</source>
        <translation>Ostrzeżenie przed wyłączeniem UPS:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Switching Interface Language(Need to Restart)</source>
        <translation>Zmień język interfejsu (wymaga ponownego uruchomienia)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chiński uproszczony</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chiński tradycyjny</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Import External Settings File(Need to Restart)</source>
        <translation>Importuj zewnętrzny plik ustawień (wymaga ponownego uruchomienia)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Export Settings to File</source>
        <translation>Eksportuj ustawienia do pliku</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Restore Default Settings(Need to Restart)</source>
        <translation>Przywróć ustawienia domyślne (wymaga ponownego uruchomienia)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Single-phase UPS(COM)</source>
        <translation>UPS jednofazowy (COM)</translation>
    </message>
    <message>
        <source>Three-Phase UPS(COM)</source>
        <translation>UPS trójfazowy (COM)</translation>
    </message>
    <message>
        <source>Single-phase UPS(USB)</source>
        <translation>UPS jednofazowy (USB)</translation>
    </message>
    <message>
        <source>Three-phase UPS(USB)</source>
        <translation>UPS trójfazowy (USB)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Configuration File(*.zip)</source>
        <translation>Plik konfiguracji (*.zip)</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1.</source>
        <translation>Nie udało się wyeksportować ustawień do %1.</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: there are no settings files to export yet.</source>
        <translation>Nie udało się wyeksportować ustawień do %1: nie ma jeszcze plików ustawień do wyeksportowania.</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: %2</source>
        <translation>Nie udało się wyeksportować ustawień do %1: %2</translation>
    </message>
    <message>
        <source>The current configuration will be lost  if use this configuration file,confirm to continue?</source>
        <translation>Użycie tego pliku konfiguracji spowoduje utratę bieżącej konfiguracji. Kontynuować?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>%1 holds entries outside the settings folder; nothing was imported.</source>
        <translation>%1 zawiera wpisy spoza folderu ustawień; niczego nie zaimportowano.</translation>
    </message>
    <message>
        <source>The current configuration will be lost if restore default configuration,confirm to continue?</source>
        <translation>Przywrócenie konfiguracji domyślnej spowoduje utratę bieżącej. Kontynuować?</translation>
    </message>
    <message>
        <source>Parameter Settings</source>
        <translation>Ustawienia parametrów</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The settings of %1 were imported. They take effect when the program starts again.</source>
        <translation>Zaimportowano ustawienia z %1. Zaczną obowiązywać po ponownym uruchomieniu programu.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive or holds no files; nothing was imported.</source>
        <translation>%1 nie jest archiwum ustawień lub nie zawiera plików; niczego nie zaimportowano.</translation>
    </message>
    <message>
        <source>%1 could not be unpacked: it is damaged or larger than a settings folder can be. Nothing was imported.</source>
        <translation>Nie udało się rozpakować %1: archiwum jest uszkodzone lub większe, niż może być folder ustawień. Niczego nie zaimportowano.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: its %2 is not a table this program can read. Nothing was imported.</source>
        <translation>%1 nie jest archiwum ustawień: jego plik %2 nie jest tabelą, którą ten program potrafi odczytać. Niczego nie zaimportowano.</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2 in the settings folder could not be replaced. The settings folder was left as it was.</source>
        <translation>Nie udało się zaimportować ustawień z %1: nie można było zastąpić pliku %2 w folderze ustawień. Folder ustawień pozostał bez zmian.</translation>
    </message>
    <message>
        <source>The program will then use port %1 in mode %2 (now port %3 in mode %4).</source>
        <translation>Program będzie wtedy używał portu %1 w trybie %2 (obecnie portu %3 w trybie %4).</translation>
    </message>
    <message>
        <source>These values of the archive are not valid; their defaults will be used:</source>
        <translation>Te wartości z archiwum są nieprawidłowe; zostaną użyte wartości domyślne:</translation>
    </message>
    <message>
        <source>%1=%2 (default %3)</source>
        <translation>%1=%2 (domyślnie %3)</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: it holds no param.ini at its top level. Nothing was imported.</source>
        <translation>%1 nie jest archiwum ustawień: nie zawiera pliku param.ini na najwyższym poziomie. Niczego nie zaimportowano.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: its param.ini does not hold this program&apos;s settings. Nothing was imported.</source>
        <translation>%1 nie jest archiwum ustawień: jego plik param.ini nie zawiera ustawień tego programu. Niczego nie zaimportowano.</translation>
    </message>
    <message>
        <source>there is no space left on the disk of %1</source>
        <translation>na dysku, na którym znajduje się %1, nie ma już wolnego miejsca</translation>
    </message>
    <message>
        <source>%1 is on a read-only disk</source>
        <translation>%1 znajduje się na dysku tylko do odczytu</translation>
    </message>
    <message>
        <source>this user is not allowed to change %1</source>
        <translation>ten użytkownik nie ma uprawnień do zmiany %1</translation>
    </message>
    <message>
        <source>this user is not allowed to read %1</source>
        <translation>ten użytkownik nie ma uprawnień do odczytu %1</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: %2 is a link to something that is not a file.</source>
        <translation>Nie udało się wyeksportować ustawień do %1: %2 jest dowiązaniem do czegoś, co nie jest plikiem.</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2 in the settings folder could not be replaced (%3). The settings folder was left as it was.</source>
        <translation>Nie udało się zaimportować ustawień z %1: nie można było zastąpić pliku %2 w folderze ustawień (%3). Folder ustawień pozostał bez zmian.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: it holds %2 entries, and a settings archive holds at most %3. Nothing was imported.</source>
        <translation>%1 nie jest archiwum ustawień: liczba pozycji w nim (%2) przekracza największą liczbę, jaką może zawierać archiwum ustawień (%3). Niczego nie zaimportowano.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Nothing was imported.</source>
        <translation>Nie udało się odczytać %1: %2. Niczego nie zaimportowano.</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2. Nothing was imported.</source>
        <translation>Nie udało się zaimportować ustawień z %1: %2. Niczego nie zaimportowano.</translation>
    </message>
    <message>
        <source>Importing the settings of %1...</source>
        <translation>Importowanie ustawień z %1...</translation>
    </message>
    <message>
        <source>Stopping the import...</source>
        <translation>Zatrzymywanie importu...</translation>
    </message>
    <message>
        <source>and %1 more (all of them are listed in the details)</source>
        <translation>i %1 więcej (pełna lista jest w szczegółach)</translation>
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
        <translation>Razem: 0 stron</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Razem: </translation>
    </message>
    <message numerus="yes">
        <source>pages</source>
        <translation>
            <numerusform> strona</numerusform>
            <numerusform> strony</numerusform>
            <numerusform> stron</numerusform>
        </translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>TaskEditorDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Task Date:</source>
        <translation>Data zadania:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Jednorazowo</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Startup UPS</source>
        <translation>Włącz UPS</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS</source>
        <translation>Wyłącz system i UPS</translation>
    </message>
    <message>
        <source>Battery Low Voltage Test</source>
        <translation>Test do niskiego napięcia baterii</translation>
    </message>
    <message>
        <source>Battery Test 10 Seconds</source>
        <translation>Test baterii 10 sekund</translation>
    </message>
    <message>
        <source>Battery Test</source>
        <translation>Test baterii</translation>
    </message>
    <message>
        <source>(1-99) Minute(s)</source>
        <translation>(1-99) min</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Task management</source>
        <translation>Zarządzanie zadaniami</translation>
    </message>
</context>
<context>
    <name>ThreePhaseAnalogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>Data/Godzina</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>InputVoltR(V)</source>
        <translation>Napięcie wejściowe R (V)</translation>
    </message>
    <message>
        <source>InputVoltS(V)</source>
        <translation>Napięcie wejściowe S (V)</translation>
    </message>
    <message>
        <source>InputVoltT(V)</source>
        <translation>Napięcie wejściowe T (V)</translation>
    </message>
    <message>
        <source>BypassVoltR(V)</source>
        <translation>Napięcie obejścia R (V)</translation>
    </message>
    <message>
        <source>BypassVoltS(V)</source>
        <translation>Napięcie obejścia S (V)</translation>
    </message>
    <message>
        <source>BypassVoltT(V)</source>
        <translation>Napięcie obejścia T (V)</translation>
    </message>
    <message>
        <source>OutputVoltR(V)</source>
        <translation>Napięcie wyjściowe R (V)</translation>
    </message>
    <message>
        <source>OutputVoltS(V)</source>
        <translation>Napięcie wyjściowe S (V)</translation>
    </message>
    <message>
        <source>OutputVoltT(V)</source>
        <translation>Napięcie wyjściowe T (V)</translation>
    </message>
    <message>
        <source>LoadR(%)</source>
        <translation>Obciążenie R (%)</translation>
    </message>
    <message>
        <source>LoadS(%)</source>
        <translation>Obciążenie S (%)</translation>
    </message>
    <message>
        <source>LoadT(%)</source>
        <translation>Obciążenie T (%)</translation>
    </message>
    <message>
        <source>BatteryVolt(V)</source>
        <translation>Napięcie baterii (V)</translation>
    </message>
    <message>
        <source>BatteryCapacity(%)</source>
        <translation>Pojemność baterii (%)</translation>
    </message>
    <message>
        <source>BatRemainTime(M)</source>
        <translation>Pozostały czas baterii (min)</translation>
    </message>
    <message>
        <source>BatDisChargeCur(A)</source>
        <translation>Prąd rozładowania baterii (A)</translation>
    </message>
    <message>
        <source>Temperature(C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>InputFreq(Hz)</source>
        <translation>Częstotliwość wejściowa (Hz)</translation>
    </message>
    <message>
        <source>BypassFreq(Hz)</source>
        <translation>Częstotliwość obejścia (Hz)</translation>
    </message>
    <message>
        <source>OutputFreq(Hz)</source>
        <translation>Częstotliwość wyjściowa (Hz)</translation>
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
        <translation>Napięcie obejścia R</translation>
    </message>
    <message>
        <source>BypassVoltS</source>
        <translation>Napięcie obejścia S</translation>
    </message>
    <message>
        <source>BypassVoltT</source>
        <translation>Napięcie obejścia T</translation>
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
        <source>BatteryVolt</source>
        <translation>Napięcie baterii</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>Pojemność baterii</translation>
    </message>
    <message>
        <source>BatRemainTime</source>
        <translation>Pozostały czas baterii</translation>
    </message>
    <message>
        <source>BatDisChargeCur</source>
        <translation>Prąd rozładowania baterii</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>Częstotliwość wejściowa</translation>
    </message>
    <message>
        <source>BypassFreq</source>
        <translation>Częstotliwość obejścia</translation>
    </message>
    <message>
        <source>OutputFreq</source>
        <translation>Częstotliwość wyjściowa</translation>
    </message>
</context>
<context>
    <name>ThreePhaseCurveView</name>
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
    <name>ThreePhaseDataView</name>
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
        <translation>Częstotliwość wej.</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>Napięcie wyj.</translation>
    </message>
    <message>
        <source>Load Percentage</source>
        <translation>Obciążenie</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>Częstotliwość wyj.</translation>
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
    <name>ThreePhaseStateView</name>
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
    <name>TimeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Time Setting</source>
        <translation>Ustawienie godziny</translation>
    </message>
</context>
<context>
    <name>TracePage</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Play Mode:</source>
        <translation>Tryb odświeżania:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>Select Type:</source>
        <translation>Wybierz typ:</translation>
    </message>
    <message>
        <source>UART</source>
        <translation>UART</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Godzina</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>file open failed</source>
        <translation>nie udało się otworzyć pliku</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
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
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>Wizard</source>
        <translation>Kreator</translation>
    </message>
    <message>
        <source>Monitor Mode:</source>
        <translation>Tryb monitorowania:</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>Port komunikacyjny:</translation>
    </message>
    <message>
        <source>Number of Battery:</source>
        <translation>Liczba akumulatorów:</translation>
    </message>
    <message>
        <source>(Input Range:1~99)</source>
        <translation>(Zakres: 1~99)</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Wstecz</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Dalej &gt;</translation>
    </message>
    <message>
        <source>Finish &gt;</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Kreator konfiguracji</translation>
    </message>
    <message>
        <source>Single-phase UPS(COM)</source>
        <translation>UPS jednofazowy (COM)</translation>
    </message>
    <message>
        <source>Three-Phase UPS(COM)</source>
        <translation>UPS trójfazowy (COM)</translation>
    </message>
    <message>
        <source>Single-phase UPS(USB)</source>
        <translation>UPS jednofazowy (USB)</translation>
    </message>
    <message>
        <source>Three-phase UPS(USB)</source>
        <translation>UPS trójfazowy (USB)</translation>
    </message>
    <message>
        <source>This wizard is used to configure parameters of the communication and the number of cells, click Next to continue.</source>
        <translation>Ten kreator ustawia parametry komunikacji i liczbę akumulatorów. Kliknij Dalej, aby kontynuować.</translation>
    </message>
    <message>
        <source>To set a specific function or parameters in detail, please click the button above the relevant section.</source>
        <translation>Aby szczegółowo ustawić daną funkcję lub parametr, kliknij przycisk nad odpowiednią sekcją.</translation>
    </message>
    <message>
        <source>Supported communication protocols: single-phase UPS over a serial port, three-phase UPS over a serial port, our own single-phase USB protocol, our own three-phase USB protocol and the Reza (VUD) single-phase USB protocol.</source>
        <translation>Obsługiwane protokoły komunikacji: UPS jednofazowy przez port szeregowy, UPS trójfazowy przez port szeregowy, nasz własny jednofazowy protokół USB, nasz własny trójfazowy protokół USB oraz jednofazowy protokół USB Reza (VUD).</translation>
    </message>
    <message>
        <source>For on-line machine, you need to set the number of batteries to get the total battery voltage section.</source>
        <translation>W zasilaczu online należy podać liczbę akumulatorów, aby uzyskać całkowite napięcie akumulatorów.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
</TS>
